/*
 * Turns an endpoint and the call's values into the full URL text. The RestUrl starts as the base
 * URL and each case appends to it, so the order of the chained calls is the order of the text.
 * Cases that go through the api helper follow the deployment's REST version, while the others
 * carry a fixed path.
 */
#include "network/extensions/projects/projects_endpoints.h"

#include "network/extensions/rest_url.h"

// A case reads just the members it names, so the caller must fill those. An empty id or key adds
// no text; it does not become the "null" that an absent optional would.
QString getStringPresentation(ProjectsEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const ProjectsEndpointValues &values)
{
    RestUrl url(baseUrl);
    const QString version = restApiVersion(environment);
    // Appends to url itself and returns that same object, so a case calls it once and first. With
    // version "2", api(u"/priority") gives the base URL plus "/rest/api/2/priority".
    const auto api = [&url, &version](QStringView rest) -> RestUrl & {
        return url.path(u"/rest/api/").path(version).path(rest);
    };
    switch (endpoint) {
    case ProjectsEndpoints::getCloudProjectCalendarDates:
        return url.path(u"/gateway/api/graphql/pq/7879eefdc45aba56b78d8d929aa3dbf71206455f93a7add99d76a75facdd1c24")
            .fixedQuery(u"operation=ui_jiraCalendarQuery");
    case ProjectsEndpoints::bulkScheduleIssues:
        return url.path(u"/rest/api/3/bulk/issues/fields");
    case ProjectsEndpoints::bulkOperationProgress:
        return url.path(u"/rest/api/3/bulk/queue/").segment(values.taskId);
    case ProjectsEndpoints::getProject:
        return url.path(u"/rest/api/2/project/").segment(values.projectId);
    case ProjectsEndpoints::getProjects:
    case ProjectsEndpoints::getProjectsTypesMetaDataV9:
        return url.path(u"/rest/api/2/project");
    case ProjectsEndpoints::getProjectsTypes:
        return url.path(u"/rest/api/2/project/type");
    case ProjectsEndpoints::getListOfProjectsInCloudUsingIds:
        // The ids were read as numbers, so the text holds no other characters.
        return url.path(u"/rest/api/3/project/search?").path(values.listOfIdsInQueryParameter);
    case ProjectsEndpoints::getListOfProjectsInCloud:
        // The fixed text already holds a "?", so query() joins with "&": a startAt of 50 ends the
        // URL in "&orderBy=name&startAt=50".
        return url.path(u"/rest/api/3/project/search?maxResults=50&orderBy=name").query(u"startAt", values.startAt);
    case ProjectsEndpoints::getProjectIssueTypes:
        return url.path(u"/rest/api/2/issue/createmeta/")
            .segment(values.projectId)
            .path(u"/issuetypes")
            .fixedQuery(u"maxResults=1000");
    case ProjectsEndpoints::getProjectEditHtml:
        return url.path(u"/secure/QuickCreateIssue!default.jspa?decorator=none");
    case ProjectsEndpoints::getPriorities:
        return api(u"/priority");
    case ProjectsEndpoints::getAssignableUsersInProject:
        return api(u"/user/assignable/search").query(u"project", values.projectId);
    case ProjectsEndpoints::getProjectComponents:
        return api(u"/project/").segment(values.projectKey).path(u"/components");
    case ProjectsEndpoints::getComponentRelatedIssueCounts:
        return api(u"/component/").segment(values.componentId).path(u"/relatedIssueCounts");
    case ProjectsEndpoints::createComponent:
        return api(u"/component");
    case ProjectsEndpoints::updateComponent:
    case ProjectsEndpoints::deleteComponent:
        return api(u"/component/").segment(values.componentId);
    case ProjectsEndpoints::getProjectVersions:
        return api(u"/project/").segment(values.projectKey).path(u"/versions");
    case ProjectsEndpoints::createVersion:
        return api(u"/version");
    case ProjectsEndpoints::updateVersion:
    case ProjectsEndpoints::deleteVersion:
        return api(u"/version/").segment(values.versionId);
    }
    // Reached just for a value outside the enumerators, since each of them has a returning case.
    // With no default label, compilers can warn about an enumerator that was forgotten.
    return url;
}
