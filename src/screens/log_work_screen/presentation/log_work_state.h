#pragma once

#include "app_util/duration_text.h"
#include "model/time_tracking.h"

#include <QString>

#include <optional>
#include <variant>

namespace log_work_detail {
bool sameTracking(const std::optional<model::TimeTracking> &a, const std::optional<model::TimeTracking> &b);
} // namespace log_work_detail

struct LogWorkInitial
{
    bool operator==(const LogWorkInitial &) const = default;
};

struct LogWorkLoading
{
    bool operator==(const LogWorkLoading &) const = default;
};

struct ErrorState
{
    bool operator==(const ErrorState &) const = default;
};

/// The issue's time tracking, and how the last add went.
struct LogWorkLoaded
{
    std::optional<model::TimeTracking> timeTracking;
    bool isSubmitting = false;
    bool isLogAdded = false;
    bool isLogFailed = false;
    /// The issue these values are of.
    QString issueKey;
    /// The site's day and week, for reading and writing durations.
    DurationUnits units;

    // The outcome flags take no part: an outcome is told once, by the state that carries it.
    bool operator==(const LogWorkLoaded &other) const
    {
        return isSubmitting == other.isSubmitting && issueKey == other.issueKey && units == other.units
               && log_work_detail::sameTracking(timeTracking, other.timeTracking);
    }
};

using LogWorkState = std::variant<LogWorkInitial, LogWorkLoading, ErrorState, LogWorkLoaded>;
