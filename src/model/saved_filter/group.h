#pragma once

#include "model/json_types.h"

namespace model {

/// A user group a filter is shared with.
struct Group
{
    OptString name;
    OptString self;

    static Group fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
