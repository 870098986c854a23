#pragma once

#include "local_data/records/home_page_item.h"
#include "local_data/records/recently_viewed.h"
#include "screens/home_screen/home_page.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class BoardListBloc;
class Clock;
class Navigator;
class SharedPreferenceWrapper;

/// What the board list works with.
struct BoardsScreenServices
{
    BoardListBloc &bloc;
    AnalyticsManager &analytics;
    Navigator &navigator;
    SharedPreferenceWrapper &preferences;
    const Clock &clock;
    /// The active account's user id.
    std::function<std::optional<qint64>()> userId;
    std::function<void(RecentlyViewed)> addRecentItem;
    /// The active account's home page row.
    std::function<QCoro::Task<>(HomePageItem)> setHomePageSelection;
    /// Shows a page as the home shell's Home page, in place of the board list.
    std::function<void(const HomePage &)> showOnHome;
    std::function<void()> showHomeSheet;
    std::function<QString(const QString &key, const QString &english)> translate;
};
