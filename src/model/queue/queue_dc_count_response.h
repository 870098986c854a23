#pragma once

#include "model/queue/queue_dc_count.h"

namespace model {

/// The Data Center queue navigation: the answer is an array of sections.
struct QueueDCCountResponse
{
    QList<QueueDCCount> sections;

    static QueueDCCountResponse fromJson(const boost::json::value &json);
};

} // namespace model
