#pragma once

#include <QString>

#include <variant>

/// Loads what the Log Time form needs; the key (empty without an issue) decides
/// whether the user may log for others.
struct LoadTempoLogtimeRequest
{
    QString issueKey;
    bool operator==(const LoadTempoLogtimeRequest &) const = default;
};

using TempoLogtimeBlocEvent = std::variant<LoadTempoLogtimeRequest>;
