#pragma once

#include <QString>

#include <variant>

/// Loads the worklog to move (by its id) and the picker's sections.
struct RequestMoveWorkLog
{
    QString worklogId;
    bool operator==(const RequestMoveWorkLog &) const = default;
};

using TempoMoveWorklogEvent = std::variant<RequestMoveWorkLog>;
