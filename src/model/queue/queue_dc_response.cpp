/*
 * Reads the "queues" list of the answer directly, with no categories in between.
 */
#include "model/queue/queue_dc_response.h"

#include "model/json_reader.h"

namespace model {

QueueDCResponse QueueDCResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCResponse");
    return QueueDCResponse{r.list<Queue>("queues")};
}

} // namespace model
