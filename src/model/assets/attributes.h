#pragma once

#include "model/assets/object_attribute_values.h"

#include <QList>

namespace model::assets {

/// One attribute of an object in a list answer, with all its values.
struct Attributes
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString objectTypeAttributeId;
    std::optional<QList<ObjectAttributeValues>> objectAttributeValues;
    OptString objectId;

    static Attributes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Attributes &) const = default;
};

} // namespace model::assets
