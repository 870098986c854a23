#pragma once

#include "screens/home_screen/home_page.h"
#include "screens/home_screen/issue_stopwatch.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

/// The Home page shows a loading indicator.
struct HomeScreenInitial
{
    bool operator==(const HomeScreenInitial &) const = default;
};

/// The stopwatch strip of the bottom bar: the tracked issue and its stopwatch.
struct TrackerStrip
{
    std::shared_ptr<const IssueStopwatch> stopwatch;
    bool isTrackerRunning = false;
    QString issueKey;
    QString trackerDescription;

    bool operator==(const TrackerStrip &) const = default;
};

/// The Home page's view, the badge text and, from the stopwatch events and
/// SetHomeScreen only, the strip.
struct HomeScreenLoadedState
{
    HomePage page;
    QString notificationBadge;
    std::optional<TrackerStrip> tracker = std::nullopt;

    bool operator==(const HomeScreenLoadedState &) const = default;
};

using HomeScreenBlocState = std::variant<HomeScreenInitial, HomeScreenLoadedState>;
