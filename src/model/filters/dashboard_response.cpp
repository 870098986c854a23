/*
 * Reads one page of dashboards: three optional paging numbers, and a list whose elements are each
 * read by DashboardsModel::fromJson.
 */
#include "model/filters/dashboard_response.h"

#include "model/json_reader.h"

namespace model {

DashboardResponse DashboardResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "DashboardResponse");
    DashboardResponse response;
    response.startAt = r.integer("startAt");
    response.maxResults = r.integer("maxResults");
    response.total = r.integer("total");
    response.dashboards = r.list<DashboardsModel>("dashboards");
    return response;
}

} // namespace model
