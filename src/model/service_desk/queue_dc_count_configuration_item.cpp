/*
 * Reads one entry of a count group, taking four members as texts while "params" stays raw JSON, so
 * code that uses it must check its type first.
 */
#include "model/service_desk/queue_dc_count_configuration_item.h"

#include "model/json_reader.h"

namespace model {

QueueDCCountConfigurationItem QueueDCCountConfigurationItem::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCCountConfigurationItem");
    QueueDCCountConfigurationItem value;
    value.key = r.text("key");
    value.label = r.text("label");
    value.href = r.text("href");
    value.params = r.anyValue("params");
    value.styleClass = r.text("styleClass");
    return value;
}

} // namespace model
