#pragma once

#include "model/json_types.h"

namespace model {

/// One queue entry of a Data Center count group.
struct QueueDCCountConfigurationItem
{
    OptString key;
    OptString label;
    OptString href;
    boost::json::value params;
    OptString styleClass;

    static QueueDCCountConfigurationItem fromJson(const boost::json::value &json);
};

} // namespace model
