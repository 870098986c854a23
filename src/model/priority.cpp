/*
 * Reads, writes, copies and hashes an issue priority. The selection mark lives only in memory and
 * is not written.
 */
#include "model/priority.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

Priority Priority::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Priority");
    Priority priority;
    priority.self = r.text("self");
    priority.iconUrl = r.text("iconUrl");
    priority.name = r.text("name");
    priority.id = r.text("id");
    priority.isSelected = false;
    return priority;
}

boost::json::object Priority::toJson() const
{
    return JsonWriter(4).add("self", self).add("iconUrl", iconUrl).add("name", name).add("id", id).take();
}

Priority Priority::copyWith(OptBool isSelected) const
{
    Priority copy(*this);
    // An unset argument keeps the current mark; clearing it takes an explicit false.
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const Priority &priority, std::size_t seed)
{
    // Must use the same field as ==: two priorities with one id but different names are equal and
    // so need equal hashes.
    return propsHash(seed, priority.id);
}

} // namespace model
