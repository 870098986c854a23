/*
 * Reads one dashboard; `id` goes through asText and the other strings through text(), so the id
 * ends up as text too.
 */
#include "model/filters/dashboards_model.h"

#include "model/json_reader.h"

namespace model {

DashboardsModel DashboardsModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "DashboardsModel");
    DashboardsModel dashboard;
    dashboard.id = r.asText("id");
    dashboard.name = r.text("name");
    dashboard.self = r.text("self");
    dashboard.view = r.text("view");
    dashboard.isFavourite = r.flag("isFavourite");
    return dashboard;
}

} // namespace model
