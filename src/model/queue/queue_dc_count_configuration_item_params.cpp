/*
 * Reads the count and the queue id as text and leaves any conversion to numbers to the caller.
 */
#include "model/queue/queue_dc_count_configuration_item_params.h"

#include "model/json_reader.h"

namespace model {

QueueDCCountConfigurationItemParams QueueDCCountConfigurationItemParams::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCCountConfigurationItemParams");
    // Not kept, but must be text when present.
    r.text("pageId");
    return QueueDCCountConfigurationItemParams{r.text("count"), r.text("entityId")};
}

} // namespace model
