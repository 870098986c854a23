/*
 * Reads a service-desk queue from JSON, copies it with a changed count or selection, and hashes
 * it. Reading leaves count and isSelected empty; copyWith fills them in later. The hash uses the
 * same id that equality compares, so the two must change together.
 */
#include "model/queue/queue.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

Queue Queue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Queue");
    Queue queue;
    queue.id = r.integer("id");
    queue.name = r.text("name");
    queue.jql = r.text("jql");
    queue.completeJql = r.text("completeJql");
    queue.order = r.integer("order");
    if (const boost::json::value *columns = r.find("columns")) {
        // array is dereferenced right after the check, which relies on r.fail not returning.
        const boost::json::array *array = columns->if_array();
        if (!array)
            r.fail("columns", "an array");
        queue.columns.reserve(qsizetype(array->size()));
        for (const boost::json::value &column : *array) {
            // A null element fails the whole queue instead of being skipped.
            if (column.is_null())
                r.fail("columns", "no null elements");
            queue.columns.append(JsonReader::textForm(column));
        }
    }
    return queue;
}

// An empty argument keeps the current value, so a count can be replaced but not cleared:
// copyWith(5) sets count to 5 and leaves isSelected alone.
Queue Queue::copyWith(OptInt count, OptBool isSelected) const
{
    Queue copy(*this);
    if (count)
        copy.count = count;
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const Queue &queue, std::size_t seed)
{
    return propsHash(seed, queue.id);
}

} // namespace model
