#pragma once

#include "local_data/records/recently_viewed.h"
#include "screens/home_screen/home_page.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class Clock;
class DashboardListBloc;

/// What the dashboard list screen works with.
struct DashboardListServices
{
    DashboardListBloc &bloc;
    AnalyticsManager &analytics;
    const Clock &clock;
    /// The active account's user id.
    std::function<std::optional<qint64>()> userId;
    std::function<void(RecentlyViewed)> addRecentItem;
    /// Stores the dashboard as the account's home page ("SingleDashboard").
    std::function<QCoro::Task<>(QString title, QString viewUrl)> storeHomePage;
    /// Shows a page as the home shell's content.
    std::function<void(const HomePage &)> showOnHome;
    std::function<void()> showHomeSheet;
    std::function<bool()> rightToLeft;
    std::function<QString(const QString &key, const QString &english)> translate;
};
