#pragma once

#include <QString>

/// The project, component, version and calendar resources.
enum class ProjectsEndpoints {
    getCloudProjectCalendarDates,
    bulkScheduleIssues,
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
    QString projectKey;
    QString versionId;
    /// The offset of a paged project search.
    qint64 startAt = 0;
};

QString getStringPresentation(ProjectsEndpoints endpoint, const QString &baseUrl,
                              const ProjectsEndpointValues &values = {});
