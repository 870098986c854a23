#pragma once

#include "model/queue/queue_dc_count_configuration_item.h"

#include <QList>

namespace model {

/// One section of the Data Center queue navigation.
struct QueueDCCount
{
    OptString label;
    QList<QueueDCCountConfigurationItem> items;

    static QueueDCCount fromJson(const boost::json::value &json);
};

} // namespace model
