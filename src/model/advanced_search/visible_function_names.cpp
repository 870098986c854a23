/*
 * Reads and writes one JQL function, with its list of types going through the helpers that allow
 * for a missing list.
 */
#include "model/advanced_search/visible_function_names.h"

#include "model/advanced_search/optional_texts.h"

namespace model::advanced_search {

VisibleFunctionNames VisibleFunctionNames::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "VisibleFunctionNames");
    // Positional, in declaration order; "isList" is read as text, so no conversion to bool happens
    // here.
    return VisibleFunctionNames{r.text("value"), r.text("displayName"), r.text("isList"), optionalTexts(r, "types")};
}

boost::json::object VisibleFunctionNames::toJson() const
{
    return JsonWriter(4)
        .add("value", value)
        .add("displayName", displayName)
        .add("isList", isList)
        .add("types", textsValue(types))
        .take();
}

} // namespace model::advanced_search
