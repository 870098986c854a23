#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The project, component, version and calendar resources. Data Center has no REST version 3,
/// so the priority, assignable-user, component and version resources are asked in version 2
/// there; the project search, the bulk edit and the calendar query are Cloud's alone.
enum class ProjectsEndpoints {
    getCloudProjectCalendarDates,
    bulkScheduleIssues,
    bulkOperationProgress,
    getProject,
    getProjects,
    getProjectsTypes,
    getListOfProjectsInCloudUsingIds,
    getListOfProjectsInCloud,
    getProjectIssueTypes,
    getProjectEditHtml,
    getPriorities,
    getAssignableUsersInProject,
    getProjectComponents,
    getComponentRelatedIssueCounts,
    createComponent,
    updateComponent,
    deleteComponent,
    getProjectVersions,
    createVersion,
    updateVersion,
    deleteVersion,
    getProjectsTypesMetaDataV9,
};

/// The values a member may carry; each is percent-encoded where it is put.
struct ProjectsEndpointValues
{
    QString componentId;
    /// Already built "id=1&id=2" text of numbers.
    QString listOfIdsInQueryParameter;
    QString projectId;
    QString taskId;
    QString projectKey;
    QString versionId;
    /// The offset of a paged project search.
    qint64 startAt = 0;
};

QString getStringPresentation(ProjectsEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const ProjectsEndpointValues &values = {});
