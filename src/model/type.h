#pragma once

#include "model/json_types.h"

namespace model {

/// The type of one issue link; `inward` and `outward` name the link from either side.
struct Type
{
    OptString id;
    OptString name;
    OptString inward;
    OptString outward;
    OptString self;

    static Type fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
