#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// An entry's referenced object's own link.
struct Links
{
    OptString self;

    static Links fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Links &) const = default;
};

} // namespace model::assets::entry
