#pragma once

#include "model/queue/queue_category.h"

namespace model {

/// The queues of a Cloud service desk, by category.
struct QueueCloudResponse
{
    QList<QueueCategory> categories;

    static QueueCloudResponse fromJson(const boost::json::value &json);
};

} // namespace model
