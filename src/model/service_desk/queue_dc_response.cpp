/*
 * Reads the flat "queues" list of an answer, with no categories between the answer and its queues.
 */
#include "model/service_desk/queue_dc_response.h"

#include "model/json_reader.h"

namespace model {

QueueDCResponse QueueDCResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCResponse");
    QueueDCResponse value;
    value.queues = r.list<Queue>("queues");
    return value;
}

} // namespace model
