#pragma once

#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QList>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <variant>

struct TempoLogtimeBlocLoading
{
    bool operator==(const TempoLogtimeBlocLoading &) const = default;
};

struct TempoLogtimeBlocLoaded
{
    QList<TempoLogTimeFilter> filters;
    /// The work attributes as Tempo sent them.
    boost::json::array workAttributes;
    QStringList favoriteIssues;
    /// Tempo's global configuration and "userPermissionToLogWorkOnOthers".
    boost::json::object configuration;
    bool operator==(const TempoLogtimeBlocLoaded &) const = default;
};

/// Tempo cannot be used: the form shows its unavailable page.
struct TempoLogtimeBlocError
{
    bool operator==(const TempoLogtimeBlocError &) const = default;
};

using TempoLogtimeBlocState = std::variant<TempoLogtimeBlocLoading, TempoLogtimeBlocLoaded, TempoLogtimeBlocError>;
