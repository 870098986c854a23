#pragma once

#include "network/app_service/api_failure.h"
#include "network/app_service/api_response.h"
#include "network/app_service/result.h"

#include "model/cloud_project_calendar_dates.h"
#include "model/component.h"
#include "model/component_issue_counts.h"
#include "model/issue.h"
#include "model/jira_user.h"
#include "model/priority.h"
#include "model/project.h"
#include "model/project_picker/issuetypes.h"
#include "model/project_picker/project_meta_data.h"
#include "model/project_type.h"
#include "model/version_model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <variant>

class ApiService;

/// Projects, their components and versions, priorities, assignable users,
/// bulk due dates and the Cloud calendar configuration. Calls without a base
/// URL argument use the active account's.
class ProjectsApiCalls
{
public:
    explicit ProjectsApiCalls(ApiService &api);

    QCoro::Task<Result<QList<model::Project>>> getProjects();
    QCoro::Task<Result<model::Project>> getProjectUsingNewApiService(QString projectIdOrKey);
    /// The answer, or on failure what the failure handed over (no answer for a
    /// transport failure without one).
    QCoro::Task<std::optional<ApiResponse>> getProject(QString projectIdOrKey);
    QCoro::Task<Result<QList<model::ProjectType>>> getProjectsTypes();
    /// Every project of the Cloud search, page after page.
    QCoro::Task<Result<QList<model::Project>>> getListOfProjectsInCloud();
    /// Throws std::invalid_argument before sending when an id is not a decimal integer.
    QCoro::Task<std::optional<ApiResponse>> getListOfProjectsInCloudUsingIds(QList<QString> projectIds);
    /// Empty on failure.
    QCoro::Task<QList<model::project_picker::Issuetypes>> getProjectIssueTypes(QString projectId);
    /// Throws ApiException with the built failure text.
    QCoro::Task<QList<model::project_picker::ProjectMetaData>> getProjectsTypesMetaDataV9();
    /// The quick-create form's "editHtml", or nothing.
    QCoro::Task<std::optional<QString>> getProjectEditHtml();
    QCoro::Task<Result<QList<model::Component>>> getProjectComponents(QString projectKey);
    QCoro::Task<Result<model::ComponentIssueCounts>> getComponentRelatedIssueCounts(QString baseUrl,
                                                                                    QString componentId);
    QCoro::Task<Result<model::Component>> createComponent(QString baseUrl, QString description, QString name,
                                                          QString projectKey);
    QCoro::Task<Result<model::Component>> updateComponentDetails(model::Component component, QString description,
                                                                 QString name);
    QCoro::Task<Result<std::monostate>> deleteComponent(model::Component component);
    QCoro::Task<Result<QList<model::VersionModel>>> getProjectVersions(QString baseUrl, QString projectKey);
    QCoro::Task<Result<model::VersionModel>> createVersion(QString baseUrl, std::optional<QString> description,
                                                           QString name, QString projectId,
                                                           std::optional<QDate> releaseDate,
                                                           std::optional<QDate> startDate);

    struct VersionChange
    {
        std::optional<bool> archived;
        std::optional<QString> description;
        std::optional<QString> name;
        std::optional<QDate> releaseDate;
        std::optional<bool> released;
    };
    QCoro::Task<Result<model::VersionModel>> updateVersion(QString baseUrl, QString versionId, VersionChange change);
    QCoro::Task<Result<std::monostate>> deleteVersion(QString baseUrl, QString versionId);
    QCoro::Task<Result<QList<model::Priority>>> getPriorities();
    QCoro::Task<Result<QList<model::JiraUser>>> getAssignableUsersInProject(QString projectId);
    QCoro::Task<Result<std::monostate>> bulkScheduleIssues(QDate dueDate, QList<model::Issue> issues);
    /// Sets the date field `fieldId` of the issues to `date` as one bulk task of the site;
    /// the result is the task's id, which `getBulkOperationStatus` follows.
    QCoro::Task<Result<QString>> bulkEditDate(QString fieldId, QDate date, QList<model::Issue> issues);
    /// The bulk task's status: "ENQUEUED", "RUNNING", "COMPLETE", "FAILED", "CANCELLED", ...
    QCoro::Task<Result<QString>> getBulkOperationStatus(QString taskId);
    QCoro::Task<Result<model::CloudProjectCalendarDates>> getProjectStartEndDate(QString cloudId,
                                                                                QString projectKey);

private:
    ApiService &m_api;
};
