#pragma once

#include "model/json_types.h"

#include <optional>

namespace model {

/// Where a board lives: its project (or user). The id is read as a text.
struct BoardConfigurationLocation
{
    OptString id;
    OptString key;
    OptString name;

    static BoardConfigurationLocation fromJson(const boost::json::value &json);
};

/// The custom field that holds the board's rank.
struct BoardConfigurationRanking
{
    OptInt rankCustomFieldId;

    static BoardConfigurationRanking fromJson(const boost::json::value &json);
};

/// The saved filter a board shows.
struct BoardConfigurationFilter
{
    OptString id;

    static BoardConfigurationFilter fromJson(const boost::json::value &json);
};

/// The field a board estimates with; read for its kinds, nothing is kept of it.
struct EstimationField
{
    OptString displayName;
    OptString fieldId;

    static EstimationField fromJson(const boost::json::value &json);
};

/// A board's estimation; read for its kinds, nothing is kept of it.
struct Estimation
{
    static Estimation fromJson(const boost::json::value &json);
};

} // namespace model
