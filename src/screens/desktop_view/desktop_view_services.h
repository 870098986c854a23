#pragma once

#include "local_data/records/home_page_item.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class Clock;
class ShareService;
class WebEngineServices;

/// What the desktop view of a Jira page works with.
struct DesktopViewServices
{
    Clock &clock;
    WebEngineServices &web;
    ShareService &share;
    /// The signed-in account's row id; none when nobody is signed in.
    std::function<std::optional<qint64>()> activeAccountId;
    /// Stores the account's home-page item.
    std::function<QCoro::Task<>(HomePageItem)> setHomePageSelection;
};
