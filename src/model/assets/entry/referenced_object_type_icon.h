#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The icon of an entry's referenced object type.
struct ReferencedObjectTypeIcon
{
    OptString id;
    OptString name;
    OptString url16;
    OptString url48;

    static ReferencedObjectTypeIcon fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ReferencedObjectTypeIcon &) const = default;
};

} // namespace model::assets::entry
