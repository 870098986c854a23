#pragma once

#include "app_util/duration_text.h"
#include "model/worklog_item.h"

#include <QList>
#include <QString>

#include <variant>

/// Also the loading state.
struct LogWorkHistoryInitial
{
    bool operator==(const LogWorkHistoryInitial &) const = default;
};

/// The worklogs by the day they started, days and worklogs in the server's order.
struct LogWorkHistoryLoaded
{
    QList<QList<model::WorklogItem>> groups;
    bool showOnboardingTips = false;
    DurationUnits units;
    /// Counts the loads: each loaded list reaches the view.
    quint64 serial = 0;
    bool operator==(const LogWorkHistoryLoaded &other) const
    {
        return serial == other.serial && showOnboardingTips == other.showOnboardingTips;
    }
};

struct LogWorkHistoryError
{
    QString message;
    bool operator==(const LogWorkHistoryError &) const = default;
};

using LogWorkHistoryState = std::variant<LogWorkHistoryInitial, LogWorkHistoryLoaded, LogWorkHistoryError>;
