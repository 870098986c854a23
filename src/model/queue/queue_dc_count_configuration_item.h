#pragma once

#include "model/queue/queue_dc_count_configuration_item_params.h"

namespace model {

/// One queue entry of the Data Center queue navigation.
struct QueueDCCountConfigurationItem
{
    OptString key;
    OptString label;
    /// Required: an item without it fails the reading.
    QueueDCCountConfigurationItemParams params;

    static QueueDCCountConfigurationItem fromJson(const boost::json::value &json);
};

} // namespace model
