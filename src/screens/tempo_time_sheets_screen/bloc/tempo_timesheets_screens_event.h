#pragma once

#include <variant>

/// Restores the account's last view (after making sure a Server account knows its user key).
struct GetInitialViewScreen
{
    bool operator==(const GetInitialViewScreen &) const = default;
};

struct ShowTimesheetsListViewScreen
{
    bool operator==(const ShowTimesheetsListViewScreen &) const = default;
};

struct ShowTimesheetsBoardViewScreen
{
    bool operator==(const ShowTimesheetsBoardViewScreen &) const = default;
};

using TempoTimesheetsScreensEvent =
    std::variant<GetInitialViewScreen, ShowTimesheetsListViewScreen, ShowTimesheetsBoardViewScreen>;
