#pragma once

#include "model/service_desk/queue_category.h"

namespace model {

/// The queues of a Cloud service desk, grouped in categories.
struct QueueCloudResponse
{
    QList<QueueCategory> categories;

    static QueueCloudResponse fromJson(const boost::json::value &json);
};

} // namespace model
