#pragma once

#include "model/assets/object_type.h"
#include "model/assets/reference_type.h"

#include <boost/json/object.hpp>

#include <QList>

namespace model::assets::details {

/// One link kind of the referring objects.
using ReferenceTypes = ReferenceType;

/// One object type whose objects refer to an object.
struct ObjectReferenceInfo
{
    std::optional<QList<ReferenceTypes>> referenceTypes;
    std::optional<ObjectType> objectType;
    OptInt numberOfReferencedObjects;
    OptBool openIssuesExists;

    static ObjectReferenceInfo fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectReferenceInfo &) const = default;
};

} // namespace model::assets::details
