/*
 * Pairs a page's dashboards with its paging numbers; `dashboards` is a plain list, unlike the
 * optional numbers.
 */
#pragma once

#include "model/filters/dashboards_model.h"

#include <QList>

namespace model {

/// One page of dashboards.
struct DashboardResponse
{
    OptInt startAt;
    OptInt maxResults;
    OptInt total;
    QList<DashboardsModel> dashboards;

    static DashboardResponse fromJson(const boost::json::value &json);
};

} // namespace model
