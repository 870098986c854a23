#pragma once

#include "model/json_types.h"

namespace model {

/// How many issues use a component: a whole number, or a decimal text; none for
/// anything else.
struct ComponentIssueCounts
{
    OptInt issueCount;

    static ComponentIssueCounts fromJson(const boost::json::value &json);
};

} // namespace model
