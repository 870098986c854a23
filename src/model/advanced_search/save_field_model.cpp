/*
 * Maps one stored search field between JSON and five optional texts; ListSaveModel holds these in
 * its list.
 */
#include "model/advanced_search/save_field_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

SaveFieldModel SaveFieldModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SaveFieldModel");
    // Values go in by declaration order. The key "auto" lands in autoComplete, since auto is a C++
    // keyword.
    return SaveFieldModel{r.text("fieldName"), r.text("cfid"), r.text("type"), r.text("auto"), r.text("value")};
}

boost::json::object SaveFieldModel::toJson() const
{
    return JsonWriter(5)
        .add("fieldName", fieldName)
        .add("cfid", cfid)
        .add("type", type)
        .add("auto", autoComplete)
        .add("value", value)
        .take();
}

} // namespace model::advanced_search
