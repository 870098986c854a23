#pragma once

#include "local_data/records/recently_viewed.h"
#include "screens/home_screen/home_page.h"

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class AppDatabase;
class Clock;
class CrashReporter;
class Navigator;
class ProjectsBloc;

/// What the projects page works with.
struct ProjectsScreenServices
{
    ProjectsBloc &bloc;
    AppDatabase &database;
    AnalyticsManager &analytics;
    Navigator &navigator;
    const Clock &clock;
    CrashReporter &crashes;
    /// The active account's user id.
    std::function<std::optional<qint64>()> userId;
    std::function<void(RecentlyViewed)> addRecentItem;
    /// Shows a page as the home shell's Home page, in place of the projects.
    std::function<void(const HomePage &)> showOnHome;
    std::function<void()> showHomeSheet;
    std::function<QString(const QString &key, const QString &english)> translate;
};
