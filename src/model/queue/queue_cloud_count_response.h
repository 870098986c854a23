#pragma once

#include "model/queue/queue_cloud_count.h"

#include <QList>

namespace model {

/// The issue counts of a Cloud service desk's queues, in the answer's order.
struct QueueCloudCountResponse
{
    QList<QueueCloudCount> issueCounts;

    /// One count per member of the "issueCounts" object (queue id to count).
    static QueueCloudCountResponse fromJson(const boost::json::value &json);
};

} // namespace model
