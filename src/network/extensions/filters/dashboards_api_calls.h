#pragma once

#include "network/app_service/result.h"
#include "network/extensions/filters/dashboards_endpoints.h"
#include "network/extensions/json_body.h"

#include "model/filters/dashboards_model.h"

#include <QCoroTask>
#include <QList>

class ApiService;

/// Dashboard lists and dashboard stars.
class DashboardsApiCalls
{
public:
    explicit DashboardsApiCalls(ApiService &api);

    /// Every dashboard the user sees, page after page.
    QCoro::Task<Result<QList<model::DashboardsModel>>> getDashboards();
    /// Every favourite dashboard, page after page.
    QCoro::Task<Result<QList<model::DashboardsModel>>> getFavDashboards();
    QCoro::Task<Result<Nothing>> makeDashboardFavorite(qint64 dashboardId);
    QCoro::Task<Result<Nothing>> removeDashboardFromFavorite(qint64 dashboardId);

private:
    QCoro::Task<Result<QList<model::DashboardsModel>>> allPages(DashboardsEndpoints endpoint);

    ApiService &m_api;
};
