/*
 * Declares the referenced object of a filter entry, built from the avatar, type and link records
 * included above.
 */
#pragma once

#include "model/assets/entry/avatar.h"
#include "model/assets/entry/object_type.h"
#include "model/assets/entry/links.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The object an attribute filter entry stands for.
struct ReferencedObject
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString label;
    OptString objectKey;
    std::optional<Avatar> avatar;
    std::optional<ObjectType> objectType;
    OptString created;
    OptString updated;
    // A separate value from avatar: it can be set while avatar is empty, so test the field you
    // mean to use.
    OptBool hasAvatar;
    OptInt timestamp;
    std::optional<Links> links;
    OptString name;

    static ReferencedObject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ReferencedObject &) const = default;
};

} // namespace model::assets::entry
