#pragma once

#include "model/json_types.h"

namespace model::assets::insight {

/// The icon of an Assets object type.
struct InsightDetailsResponseObjectTypeIcon
{
    OptInt id;
    OptString name;
    OptString url48;

    static InsightDetailsResponseObjectTypeIcon fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
