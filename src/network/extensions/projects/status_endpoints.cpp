/*
 * Builds the status URLs by appending the REST version and the resource path to the base URL.
 */
#include "network/extensions/projects/status_endpoints.h"

#include "network/extensions/rest_url.h"

#include "model/project.h"

QString getStringPresentation(StatusEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const model::Project *project)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case StatusEndpoints::getProjectStatuses:
        // A null project and a project without a key both end as ".../project/null/statuses"; the
        // key "AB" gives ".../project/AB/statuses".
        return url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/project/")
            .segment(project ? project->key : std::nullopt).path(u"/statuses");
    case StatusEndpoints::getStatusCategories:
        return url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/statuscategory");
    }
    return url;
}
