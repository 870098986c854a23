/*
 * Reads a queue from JSON member by member; the numbers go through integer, the names and queries
 * through text.
 */
#include "model/service_desk/queue.h"

#include "model/json_reader.h"

namespace model {

Queue Queue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Queue");
    Queue value;
    value.id = r.integer("id");
    value.name = r.text("name");
    value.jql = r.text("jql");
    value.completeJql = r.text("completeJql");
    value.order = r.integer("order");
    // The reader's textList builds the columns in one call, so there is no element loop here.
    value.columns = r.textList("columns");
    return value;
}

} // namespace model
