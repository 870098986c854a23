#pragma once

#include "model/json_types.h"

namespace model {

/// The count of one Data Center queue in the queue navigation.
struct QueueDCCountConfigurationItemParams
{
    /// The issue count written as text.
    OptString count;
    /// The queue id written as text.
    OptString entityId;

    static QueueDCCountConfigurationItemParams fromJson(const boost::json::value &json);
};

} // namespace model
