#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The dashboard lists and the favourite resources of both deployments.
enum class DashboardsEndpoints {
    getFavDashboards,
    getDashboards,
    addDashboardToFavorites,
    removeDashboardFromFavorites,
};

/// The member's URL; `startAt` above 0 asks for a further page of a list.
QString stringRepresentation(DashboardsEndpoints endpoint, const QString &baseUrl,
                             EnvironmentType environmentType = EnvironmentType::dataCenter, qint64 id = 0,
                             qint64 startAt = 0);
