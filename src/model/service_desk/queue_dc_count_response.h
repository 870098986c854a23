#pragma once

#include "model/service_desk/queue_dc_count.h"

namespace model {

/// The queue counts of a Data Center service desk: a JSON array of groups.
struct QueueDCCountResponse
{
    QList<QueueDCCount> groups;

    static QueueDCCountResponse fromJson(const boost::json::value &json);
};

} // namespace model
