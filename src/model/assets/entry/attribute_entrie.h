#pragma once

#include "model/assets/entry/project.h"
#include "model/assets/entry/referenced_object.h"
#include "model/assets/entry/status.h"
#include "model/assets/entry/user.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// One selectable value of an Assets attribute, as the attribute filter list answers it.
struct AttributeEntrie
{
    std::optional<Project> project;
    std::optional<User> user;
    std::optional<Status> status;
    std::optional<ReferencedObject> referencedObject;
    OptString value;
    OptString displayValue;
    OptString searchValue;
    OptBool referencedType;

    static AttributeEntrie fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const AttributeEntrie &) const = default;
};

} // namespace model::assets::entry
