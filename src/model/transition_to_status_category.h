#pragma once

#include "model/json_types.h"

namespace model {

/// The category of a transition's target status. It is only read.
struct TransitionToStatusCategory
{
    OptString self;
    OptString key;
    OptString colorName;
    OptString name;
    OptInt id;

    static TransitionToStatusCategory fromJson(const boost::json::value &json);
};

} // namespace model
