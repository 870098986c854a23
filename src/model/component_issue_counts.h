#pragma once

#include "model/json_types.h"

namespace model {

/// How many issues use a component (asked before the component is deleted).
struct ComponentIssueCounts
{
    OptInt issueCount;

    static ComponentIssueCounts fromJson(const boost::json::value &json);
};

} // namespace model
