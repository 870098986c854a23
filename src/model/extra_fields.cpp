/*
 * Reads an extra field from JSON and writes it back, but not symmetrically: fromJson takes six
 * keys, toJson leaves out "html" and "text".
 */
#include "model/extra_fields.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

ExtraFields ExtraFields::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ExtraFields");
    return ExtraFields{r.text("id"), r.text("label"), r.flag("editable"),
                       r.text("renderer"), r.text("html"), r.text("text")};
}

boost::json::object ExtraFields::toJson() const
{
    return JsonWriter(4).add("id", id).add("label", label).add("editable", editable).add("renderer", renderer).take();
}

} // namespace model
