/*
 * Turns the "issueCounts" object into a flat list, passing each member's key to QueueCloudCount as
 * the queue id.
 */
#include "model/queue/queue_cloud_count_response.h"

#include "model/json_reader.h"

namespace model {

QueueCloudCountResponse QueueCloudCountResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCloudCountResponse");
    QueueCloudCountResponse response;
    const boost::json::value *counts = r.find("issueCounts");
    // Without counts the response is empty and no error is raised; a value that is not an object
    // does fail.
    if (!counts)
        return response;
    const boost::json::object *object = counts->if_object();
    if (!object)
        r.fail("issueCounts", "an object");
    response.issueCounts.reserve(qsizetype(object->size()));
    // A member "12" holding {"issueCount": 3} becomes queueId "12" with issueCount 3.
    for (const auto &entry : *object)
        response.issueCounts.append(QueueCloudCount::fromJson(entry.value(), JsonReader::toQString(entry.key())));
    return response;
}

} // namespace model
