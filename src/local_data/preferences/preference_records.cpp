#include "local_data/preferences/preference_records.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace stored {

using model::JsonReader;
using model::JsonWriter;

BoardQuickFilter BoardQuickFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardQuickFilter");
    BoardQuickFilter filter;
    filter.id = r.integer("id");
    filter.jql = r.text("jql");
    filter.name = r.text("name");
    filter.isSelected = true;
    return filter;
}

boost::json::object BoardQuickFilter::toJson() const
{
    return JsonWriter(3).add("id", id).add("jql", jql).add("name", name).take();
}

} // namespace stored
