#pragma once

#include "model/service_desk/queue_dc_count_configuration_item.h"

#include <QList>

namespace model {

/// A group of queue counts of a Data Center service desk.
struct QueueDCCount
{
    OptString label;
    QList<QueueDCCountConfigurationItem> items;

    static QueueDCCount fromJson(const boost::json::value &json);
};

} // namespace model
