#pragma once

#include "model/json_types.h"

namespace model {

/// The resolution of an issue.
struct Resolution
{
    OptString self;
    OptString id;
    OptString description;
    OptString name;

    static Resolution fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
