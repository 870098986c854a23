/*
 * Declares the record for one object's details page data, built from nested optional parts.
 * Avatar, ObjectType and Links are shared with the list records of model::assets, while Attributes
 * and ExtendedInfo belong to the details namespace. Equality compares every member, nested ones
 * included.
 */
#pragma once

#include "model/assets/avatar.h"
#include "model/assets/details/attributes.h"
#include "model/assets/details/extended_info.h"
#include "model/assets/links.h"
#include "model/assets/object_type.h"

#include <boost/json/object.hpp>

#include <QList>

namespace model::assets::details {

/// One Assets object with its details.
struct ObjectDetails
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
    OptBool hasAvatar;
    OptInt timestamp;
    std::optional<QList<Attributes>> attributes;
    std::optional<ExtendedInfo> extendedInfo;
    std::optional<Links> links;
    OptString name;

    static ObjectDetails fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectDetails &) const = default;
};

} // namespace model::assets::details
