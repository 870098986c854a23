/*
 * Loads dashboard lists page by page and sets or takes away the star of a dashboard, all through
 * ApiService. The two list calls share one paging coroutine and differ only in the endpoint they
 * hand it. The star calls send a single request and drop the answer's body. Starring differs by
 * deployment in verb, address and body, while unstarring differs in the address alone.
 */
#include "network/extensions/filters/dashboards_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/page_walk.h"

#include "model/filters/dashboard_response.h"

#include <boost/json.hpp>

namespace json = boost::json;
using namespace model;

DashboardsApiCalls::DashboardsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QList<DashboardsModel>>> DashboardsApiCalls::getDashboards()
{
    return allPages(DashboardsEndpoints::getDashboards);
}

QCoro::Task<Result<QList<DashboardsModel>>> DashboardsApiCalls::getFavDashboards()
{
    return allPages(DashboardsEndpoints::getFavDashboards);
}

QCoro::Task<Result<QList<DashboardsModel>>> DashboardsApiCalls::allPages(DashboardsEndpoints endpoint)
{
    // The server sizes the pages (20 by default); a user with more dashboards needs more of them.
    const AnswerReader<DashboardResponse> reader = &DashboardResponse::fromJson;
    PageWalk walk(QStringLiteral("dashboards"));
    QList<DashboardsModel> dashboards;
    bool more = true;
    // The URL is built anew on each pass from walk.offset(), and take's result decides whether
    // another page is asked for. m_api is used again after each await, so this object must outlive
    // the walk.
    while (more) {
        const QString url = stringRepresentation(endpoint, m_api.currentBaseUrl(), m_api.currentEnvironment(), 0, walk.offset());
        auto page = co_await m_api.getRequest<DashboardResponse>(url, reader);
        // An error on a later page ends the walk with that error, and the dashboards gathered so
        // far are dropped.
        if (page.isError())
            co_return page.error();
        const DashboardResponse &read = page.value();
        more = walk.take(dashboards, read.dashboards, {read.startAt, read.total, std::nullopt},
                         [](const DashboardsModel &dashboard) { return PageWalk::key(dashboard.id); });
    }
    co_return dashboards;
}

QCoro::Task<Result<Nothing>> DashboardsApiCalls::makeDashboardFavorite(qint64 dashboardId)
{
    const EnvironmentType environment = m_api.currentEnvironment();
    const QString url = stringRepresentation(DashboardsEndpoints::addDashboardToFavorites, m_api.currentBaseUrl(),
                                             environment, dashboardId);
    // The Cloud address holds no id, so the body has to name the dashboard: id 42 gives "entity":
    // {"id": "42", "type": "dashboards"}, with the number sent as text.
    if (environment == EnvironmentType::cloud) {
        TypedOptions options;
        options.bodyData =
            json::object{{"entity", {{"id", std::to_string(dashboardId)}, {"type", "dashboards"}}},
                         {"beforeEntityPosition", nullptr}};
        return m_api.postRequest<Nothing>(url, &ignoreBody, std::move(options));
    }
    return m_api.putRequest<Nothing>(url, &ignoreBody);
}

QCoro::Task<Result<Nothing>> DashboardsApiCalls::removeDashboardFromFavorite(qint64 dashboardId)
{
    return m_api.deleteRequest<Nothing>(stringRepresentation(DashboardsEndpoints::removeDashboardFromFavorites,
                                                             m_api.currentBaseUrl(), m_api.currentEnvironment(), dashboardId),
                                        &ignoreBody);
}
