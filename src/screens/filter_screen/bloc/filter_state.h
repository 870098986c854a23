#pragma once

#include "core/bloc/state_identity.h"
#include "model/saved_filter/single_filter.h"

#include <QList>
#include <QString>

#include <variant>

// The saved filters' states compare by identity: a list changed in place
// still reaches the screen.

/// The first state, and while a load runs.
struct FilterLoading : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(FilterLoading)
};

/// The lists to show; the built-in filters show only without a search.
struct FilterLoaded : StateIdentity
{
    QList<model::SingleFilter> filters;
    QList<model::SingleFilter> favFilters;
    bool showDefaults = true;
    TRELLIQ_IDENTITY_STATE(FilterLoaded)
};

/// A star or an edit of `filterId` runs.
struct AddRemoveFavorite : StateIdentity
{
    QString filterId;
    QList<model::SingleFilter> filters;
    QList<model::SingleFilter> favFilters;
    bool showDefaults = true;
    TRELLIQ_IDENTITY_STATE(AddRemoveFavorite)
};

using FilterState = std::variant<FilterLoading, FilterLoaded, AddRemoveFavorite>;
