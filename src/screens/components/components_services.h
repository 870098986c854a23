#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class ApiService;
class Dialogs;
class Navigator;

/// What a project's components tab reaches.
struct ComponentsServices
{
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    /// The active account is a Cloud one (false when none is active).
    std::function<bool()> isCloud;
    std::function<QString(const QString &key, const QString &english)> translate;
};
