/*
 * Reads a named group of queues from JSON and copies it with a new expanded state or queue list.
 * Reading leaves isExpanded empty.
 */
#include "model/queue/queue_category.h"

#include "model/json_reader.h"

namespace model {

QueueCategory QueueCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "QueueCategory");
    QueueCategory category;
    category.name = r.text("name");
    category.key = r.text("key");
    category.iconUrl = r.text("iconUrl");
    category.order = r.integer("order");
    category.queues = r.list<Queue>("queues");
    return category;
}

// An absent argument keeps the current value, while a present but empty list does replace the
// queues with none.
QueueCategory QueueCategory::copyWith(OptBool isExpanded, const std::optional<QList<Queue>> &queues) const
{
    QueueCategory copy(*this);
    if (isExpanded)
        copy.isExpanded = isExpanded;
    if (queues)
        copy.queues = *queues;
    return copy;
}

} // namespace model
