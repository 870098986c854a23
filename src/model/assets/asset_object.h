#pragma once

#include "model/assets/attribute.h"
#include "model/assets/insight_details_response.h"

#include <QList>

namespace model::assets {

/// One object of an Assets search answer, as the pickers list it.
struct AssetObject
{
    OptInt id;
    OptString label;
    OptString objectKey;
    OptString name;
    std::optional<InsightDetailsResponseObjectType> objectType;
    QList<Attribute> attributes;
    std::optional<InsightDetailsResponseAvatar> avatar;
    OptBool hasAvatar;
    OptInt timestamp;
    /// The object's own page ("self").
    OptString selfLink;

    static AssetObject fromJson(const boost::json::value &json);
};

} // namespace model::assets
