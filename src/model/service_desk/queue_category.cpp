/*
 * Turns one category object of the server's answer into a QueueCategory, with its "queues" read as
 * a list of Queue records.
 */
#include "model/service_desk/queue_category.h"

#include "model/json_reader.h"

namespace model {

QueueCategory QueueCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCategory");
    QueueCategory value;
    value.name = r.text("name");
    value.key = r.text("key");
    value.iconUrl = r.text("iconUrl");
    value.order = r.integer("order");
    value.queues = r.list<Queue>("queues");
    return value;
}

} // namespace model
