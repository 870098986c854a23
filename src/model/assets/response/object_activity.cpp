/*
 * Converts one page of an object's activity between JSON and the struct, its entries being read
 * and written by Activities.
 */
#include "model/assets/response/object_activity.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

ObjectActivity ObjectActivity::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectActivity");
    ObjectActivity record;
    record.startAt = r.integer("startAt");
    record.maxResults = r.integer("maxResults");
    record.total = r.integer("total");
    record.values = r.optionalList<Activities>("values");
    // The two end markers are separate keys; neither is derived from the other or checked against
    // startAt and total.
    record.last = r.flag("last");
    record.isLast = r.flag("isLast");
    return record;
}

boost::json::object ObjectActivity::toJson() const
{
    JsonWriter w(6);
    w.add("startAt", startAt);
    w.add("maxResults", maxResults);
    w.add("total", total);
    // A page with an empty list is written with "values": [], one without a list lacks the key.
    if (values)
        w.add("values", *values);
    w.add("last", last);
    w.add("isLast", isLast);
    return w.take();
}

} // namespace model::assets::response
