/*
 * Builds the dashboard URLs with RestUrl. The list addresses are the same on both deployments,
 * while the favourite addresses branch on cloud.
 */
#include "network/extensions/filters/dashboards_endpoints.h"

#include "network/extensions/rest_url.h"

namespace {

// Leaves the first page's URL without a paging item: 0 adds nothing, 20 adds a startAt of 20.
RestUrl &page(RestUrl &url, qint64 startAt)
{
    return startAt > 0 ? url.query(u"startAt", startAt) : url;
}

} // namespace

QString stringRepresentation(DashboardsEndpoints endpoint, const QString &baseUrl, EnvironmentType environmentType,
                             qint64 id, qint64 startAt)
{
    RestUrl url(baseUrl);
    const bool cloud = environmentType == EnvironmentType::cloud;
    switch (endpoint) {
    case DashboardsEndpoints::getFavDashboards:
        return page(url.path(u"/rest/api/2/dashboard").fixedQuery(u"filter=favourite"), startAt);
    case DashboardsEndpoints::getDashboards:
        return page(url.path(u"/rest/api/2/dashboard"), startAt);
    case DashboardsEndpoints::addDashboardToFavorites:
        // Cloud stars through one shared address without the id, which the caller must put in the
        // body; Data Center has the id in the path.
        if (cloud)
            return url.path(u"/rest/internal/2/favourites");
        return url.path(u"/rest/api/1.0/dashboards/").segment(id).path(u"/favourite");
    case DashboardsEndpoints::removeDashboardFromFavorites:
        if (cloud)
            return url.path(u"/rest/internal/2/favourites/dashboards/").segment(id);
        return url.path(u"/rest/api/1.0/dashboards/").segment(id).path(u"/favourite");
    }
    // Reached only by a value outside the enumerators, which gets the bare base URL.
    return url;
}
