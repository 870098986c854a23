/*
 * Reads the "categories" list of a Cloud answer; each category reads its own queues in turn.
 */
#include "model/queue/queue_cloud_response.h"

#include "model/json_reader.h"

namespace model {

QueueCloudResponse QueueCloudResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCloudResponse");
    return QueueCloudResponse{r.list<QueueCategory>("categories")};
}

} // namespace model
