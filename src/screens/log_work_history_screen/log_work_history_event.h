/*
 * Carries the key of the issue whose history is loaded, compared by value.
 */
#pragma once

#include <QString>

#include <variant>

struct InitializeLogWorkHistory
{
    QString issueKey;
    bool operator==(const InitializeLogWorkHistory &) const = default;
};

using LogWorkHistoryEvent = std::variant<InitializeLogWorkHistory>;
