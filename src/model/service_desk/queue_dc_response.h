#pragma once

#include "model/service_desk/queue.h"

namespace model {

/// The queues of a Data Center service desk.
struct QueueDCResponse
{
    QList<Queue> queues;

    static QueueDCResponse fromJson(const boost::json::value &json);
};

} // namespace model
