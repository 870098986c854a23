#pragma once

#include <variant>

/// Loads the issue picker's sections, the favourite keys and the projects.
struct TempoPlanTimeRequest
{
    bool operator==(const TempoPlanTimeRequest &) const = default;
};

using TempoPlantimeEvent = std::variant<TempoPlanTimeRequest>;
