#pragma once

#include "model/assets/insight/attribute.h"

#include <QList>

namespace model::assets::insight {

/// The avatar of an Assets object; only the 48-pixel image is kept.
struct InsightDetailsResponseAvatar
{
    OptString url48;

    static InsightDetailsResponseAvatar fromJson(const boost::json::value &json);
};

/// One Assets object as an issue field shows it.
struct InsightDetailsResponse
{
    OptInt id;
    OptString label;
    OptString objectKey;
    std::optional<InsightDetailsResponseAvatar> avatar;
    std::optional<InsightDetailsResponseObjectType> objectType;
    QList<Attribute> attributes;
    OptString name;

    static InsightDetailsResponse fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
