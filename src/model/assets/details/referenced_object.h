#pragma once

#include "model/assets/avatar.h"
#include "model/assets/links.h"
#include "model/assets/object_type.h"

#include <boost/json/object.hpp>

namespace model::assets::details {

/// The object a reference value points to; its JSON reads as an AssetObject.
struct ReferencedObject
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString label;
    OptString objectKey;
    std::optional<Avatar> avatar;
    std::optional<ReferenceObjectType> objectType;
    OptString created;
    OptString updated;
    OptBool hasAvatar;
    OptInt timestamp;
    std::optional<Links> links;
    OptString name;

    static ReferencedObject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ReferencedObject &) const = default;
};

} // namespace model::assets::details
