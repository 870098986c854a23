#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

/// Loads the issue's time tracking; without a key, that of the key held.
struct InitializeLogWorkEvent
{
    std::optional<QString> issueKey;
    bool operator==(const InitializeLogWorkEvent &) const = default;
};

/// Adds a worklog to the issue its screen shows.
struct AddLogWorkEvent
{
    QString issueKey;
    QDateTime started;
    qint64 timeSpentSeconds = 0;
    /// Only when the user set a new remaining estimate.
    std::optional<QString> newEstimate;
    std::optional<QString> comment;
    bool operator==(const AddLogWorkEvent &) const = default;
};

using LogWorkEvent = std::variant<InitializeLogWorkEvent, AddLogWorkEvent>;
