/*
 * Reads one navigation entry, whose count and queue id come from the nested "params" record.
 */
#include "model/queue/queue_dc_count_configuration_item.h"

#include "model/json_reader.h"

namespace model {

QueueDCCountConfigurationItem QueueDCCountConfigurationItem::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCCountConfigurationItem");
    // These two results are dropped; the calls stay for their type check, so a value that is not
    // text still fails the entry.
    r.text("href");
    r.text("styleClass");
    const boost::json::value *params = r.find("params");
    if (!params)
        r.fail("params", "present");
    return QueueDCCountConfigurationItem{r.text("key"), r.text("label"),
                                         QueueDCCountConfigurationItemParams::fromJson(*params)};
}

} // namespace model
