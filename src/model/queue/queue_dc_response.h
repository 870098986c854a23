#pragma once

#include "model/queue/queue.h"

namespace model {

/// The queues of a Server or Data Center service desk.
struct QueueDCResponse
{
    QList<Queue> queues;

    static QueueDCResponse fromJson(const boost::json::value &json);
};

} // namespace model
