#include "model/queue/queue_cloud_count.h"

#include "model/json_reader.h"

namespace model {

QueueCloudCount QueueCloudCount::fromJson(const boost::json::value &json, const QString &queueId)
{
    const JsonReader r(json, "QueueCloudCount");
    // "result" is not kept but must be text when present.
    r.text("result");
    return QueueCloudCount{queueId, r.integer("issueCount").value_or(0)};
}

} // namespace model
