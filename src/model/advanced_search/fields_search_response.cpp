/*
 * Converts the autocompletion data between JSON and its struct, handing the entries of the field
 * and function lists to their own types.
 */
#include "model/advanced_search/fields_search_response.h"

#include "model/advanced_search/optional_texts.h"

namespace model::advanced_search {

FieldsSearchResponse FieldsSearchResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FieldsSearchResponse");
    FieldsSearchResponse response;
    // This member is a plain list, not an optional one, so toJson() adds its key even when the
    // list is empty.
    response.visibleFieldNames = r.list<VisibleFieldNames>("visibleFieldNames");
    response.visibleFunctionNames = r.optionalList<VisibleFunctionNames>("visibleFunctionNames");
    response.jqlReservedWords = optionalTexts(r, "jqlReservedWords");
    return response;
}

boost::json::object FieldsSearchResponse::toJson() const
{
    JsonWriter writer(3);
    writer.add("visibleFieldNames", visibleFieldNames);
    // Tests whether the list is present, not whether it has entries: an empty list is still
    // written as an empty array.
    if (visibleFunctionNames)
        writer.add("visibleFunctionNames", *visibleFunctionNames);
    return writer.add("jqlReservedWords", textsValue(jqlReservedWords)).take();
}

} // namespace model::advanced_search
