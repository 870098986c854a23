/*
 * Reads and writes one autocompletion field under the same eight keys. Plain members go through
 * the reader as texts, flags included, while the two lists go through the helpers of
 * optional_texts.h. Those keep a missing list apart from an empty one.
 */
#include "model/advanced_search/visible_field_names.h"

#include "model/advanced_search/optional_texts.h"

namespace model::advanced_search {

VisibleFieldNames VisibleFieldNames::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "VisibleFieldNames");
    VisibleFieldNames field;
    field.value = r.text("value");
    field.displayName = r.text("displayName");
    field.orderable = r.text("orderable");
    field.searchable = r.text("searchable");
    field.cfid = r.text("cfid");
    // With "operators" absent or null this holds no list, and toJson then writes null for it.
    field.operators = optionalTexts(r, "operators");
    field.types = optionalTexts(r, "types");
    field.autoComplete = r.text("auto");
    return field;
}

boost::json::object VisibleFieldNames::toJson() const
{
    return JsonWriter(8)
        .add("value", value)
        .add("displayName", displayName)
        .add("orderable", orderable)
        .add("searchable", searchable)
        .add("cfid", cfid)
        .add("operators", textsValue(operators))
        .add("types", textsValue(types))
        .add("auto", autoComplete)
        .take();
}

} // namespace model::advanced_search
