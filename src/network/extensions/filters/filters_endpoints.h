#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The saved-filter resources and the favourite resources of both deployments.
enum class FiltersEndpoints {
    getFilters,
    getFavoriteFilters,
    createFilter,
    getFilter,
    editFilter,
    deleteFilter,
    addFilterToFavorites,
    removeFilterFromFavorites,
};

/// The member's URL; the filter id is percent-encoded.
QString getStringRepresentation(FiltersEndpoints endpoint, const QString &baseUrl,
                                EnvironmentType environmentType = EnvironmentType::dataCenter,
                                const QString &id = {});
