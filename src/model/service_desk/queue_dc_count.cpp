/*
 * Reads one labelled group of counts, turning the entries of "items" into
 * QueueDCCountConfigurationItem records in one pass.
 */
#include "model/service_desk/queue_dc_count.h"

#include "model/json_reader.h"

namespace model {

QueueDCCount QueueDCCount::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueDCCount");
    QueueDCCount value;
    value.label = r.text("label");
    value.items = r.list<QueueDCCountConfigurationItem>("items");
    return value;
}

} // namespace model
