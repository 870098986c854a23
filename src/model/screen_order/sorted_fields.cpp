/*
 * Reads and writes a tab's field as "id" and "label"; both are text, so the initialiser must keep
 * the struct's field order.
 */
#include "model/screen_order/sorted_fields.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::screen_order {

SortedFields SortedFields::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SortedFields");
    return SortedFields{r.text("id"), r.text("label")};
}

boost::json::object SortedFields::toJson() const
{
    return JsonWriter(2).add("id", id).add("label", label).take();
}

} // namespace model::screen_order
