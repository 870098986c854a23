/*
 * Bundles what the link code calls as references, so whoever fills it must keep those objects
 * alive.
 */
#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class ApiService;
class BoardsApiCalls;
class DashboardsApiCalls;
class Dialogs;
class FiltersApiCalls;
class HomeContext;
class HomeScreenBloc;
class Navigator;
class Toasts;

/// What following a Jira link works with.
struct JiraLinkServices
{
    ApiService &api;
    BoardsApiCalls &boards;
    DashboardsApiCalls &dashboards;
    FiltersApiCalls &filters;
    HomeScreenBloc &home;
    HomeContext &context;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    // Asked anew at each use, since the account can change while a link waits; none means nobody
    // is signed in.
    std::function<std::optional<User>()> currentUser;
    std::function<QString(const QString &key, const QString &english)> translate;
};
