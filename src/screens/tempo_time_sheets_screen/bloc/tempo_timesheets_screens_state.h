#pragma once

#include <variant>

/// The week as a list (the first state).
struct TempoTimesheetsListViewState
{
    bool operator==(const TempoTimesheetsListViewState &) const = default;
};

/// The week as a board.
struct TempoTimesheetsBoardViewState
{
    bool operator==(const TempoTimesheetsBoardViewState &) const = default;
};

using TempoTimesheetsScreensState = std::variant<TempoTimesheetsListViewState, TempoTimesheetsBoardViewState>;
