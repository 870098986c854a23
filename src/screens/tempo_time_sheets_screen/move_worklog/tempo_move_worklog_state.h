/*
 * Describes the progress of one load as three alternatives that compare by value, of which only
 * the loaded one carries data.
 */
#pragma once

#include "model/tempo_responses/tempo_work_log.h"
#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QList>
#include <QStringList>

#include <variant>

/// The first state and the state while loading.
struct TempoMoveWorklogInitial
{
    bool operator==(const TempoMoveWorklogInitial &) const = default;
};

struct TempoMoveWorklogLoaded
{
    QList<TempoLogTimeFilter> filters;
    QStringList favoriteIssues;
    model::TempoWorkLog worklog;
    bool operator==(const TempoMoveWorklogLoaded &) const = default;
};

// Carries no cause: a failed request, JSON of the wrong shape and sections that could not be built
// look the same to the page.
struct TempoMoveWorklogError
{
    bool operator==(const TempoMoveWorklogError &) const = default;
};

using TempoMoveWorklogState = std::variant<TempoMoveWorklogInitial, TempoMoveWorklogLoaded, TempoMoveWorklogError>;
