#pragma once

#include "model/transition_to_status_category.h"

namespace model {

/// The target status of a transition. It is only read.
struct TransitionTo
{
    OptString description;
    OptString iconUrl;
    OptString name;
    OptString id;
    std::optional<TransitionToStatusCategory> statusCategory;

    static TransitionTo fromJson(const boost::json::value &json);
};

} // namespace model
