/*
 * Reads the "categories" list, where each entry becomes a QueueCategory that in turn holds its own
 * queues.
 */
#include "model/service_desk/queue_cloud_response.h"

#include "model/json_reader.h"

namespace model {

QueueCloudResponse QueueCloudResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCloudResponse");
    QueueCloudResponse value;
    value.categories = r.list<QueueCategory>("categories");
    return value;
}

} // namespace model
