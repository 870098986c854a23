#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class AnalyticsManager;
class ApiService;

/// What the projects page reaches.
struct ProjectsScreenServices
{
    ApiService &api;
    AnalyticsManager &analytics;
    /// Shows a screen, by its navigator name, as the home shell's Home page.
    std::function<void(const QString &screen, const QVariantMap &arguments)> showOnHome;
    std::function<QString(const QString &key, const QString &english)> translate;
};
