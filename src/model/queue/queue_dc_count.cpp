/*
 * Reads a navigation section: its label and its "items", each read as a configuration item.
 */
#include "model/queue/queue_dc_count.h"

#include "model/json_reader.h"

namespace model {

QueueDCCount QueueDCCount::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCCount");
    return QueueDCCount{r.text("label"), r.list<QueueDCCountConfigurationItem>("items")};
}

} // namespace model
