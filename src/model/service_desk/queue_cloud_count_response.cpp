/*
 * Keeps the "issueCounts" value as raw JSON, so its inner layout is not checked here and is left
 * to whoever uses it.
 */
#include "model/service_desk/queue_cloud_count_response.h"

#include "model/json_reader.h"

namespace model {

QueueCloudCountResponse QueueCloudCountResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCloudCountResponse");
    QueueCloudCountResponse value;
    value.issueCounts = r.anyValue("issueCounts");
    return value;
}

} // namespace model
