#pragma once

#include "model/service_desk/queue.h"

namespace model {

/// A group of queues of a Cloud service desk.
struct QueueCategory
{
    OptString name;
    OptString key;
    OptString iconUrl;
    OptInt order;
    QList<Queue> queues;

    static QueueCategory fromJson(const boost::json::value &json);
};

} // namespace model
