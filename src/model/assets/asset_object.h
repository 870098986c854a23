#pragma once

#include "model/assets/attributes.h"
#include "model/assets/avatar.h"
#include "model/assets/links.h"
#include "model/assets/object_type.h"

#include <QList>

namespace model::assets {

/// One object of an Assets list or search answer.
struct AssetObject
{
    OptString workspaceId;
    OptString globalId;
    /// Cloud sends a text, Data Center a number: both read as the text of the digits.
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
    std::optional<Links> links;
    OptString name;
    /// Read, never written.
    OptString objectSchemaId;

    static AssetObject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const AssetObject &) const = default;
};

} // namespace model::assets
