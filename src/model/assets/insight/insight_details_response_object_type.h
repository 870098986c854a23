#pragma once

#include "model/assets/insight/insight_details_response_object_type_icon.h"

namespace model::assets::insight {

/// The type of an Assets object (or of the objects an attribute refers to).
struct InsightDetailsResponseObjectType
{
    OptInt id;
    OptString name;
    std::optional<InsightDetailsResponseObjectTypeIcon> icon;
    OptInt objectSchemaId;

    static InsightDetailsResponseObjectType fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
