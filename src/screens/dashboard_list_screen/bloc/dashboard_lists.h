#pragma once

#include "model/filters/dashboards_model.h"

#include <QList>
#include <QString>

/// The dashboard lists' rules.
namespace dashboard_lists {

/// A search as the lists apply it: trimmed and in lower case; empty is no search.
QString normalised(const QString &typed);

/// The dashboards whose name holds the search (already normalised), in order; all for no search.
QList<model::DashboardsModel> view(const QList<model::DashboardsModel> &dashboards, const QString &search);

/// The dashboards without those the favourites list holds (the same id).
QList<model::DashboardsModel> withoutFavourites(QList<model::DashboardsModel> dashboards,
                                                const QList<model::DashboardsModel> &favourites);

/// Moves the dashboard of `from` with the id to the front of `to`; false when `from` has none.
bool moveToFront(QList<model::DashboardsModel> &from, QList<model::DashboardsModel> &to, const QString &dashboardId);

} // namespace dashboard_lists
