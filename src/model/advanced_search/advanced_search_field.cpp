/*
 * Reads a search field from JSON and writes it back under the same keys, so a key changed on one
 * side has to change on the other for a round trip to work.
 */
#include "model/advanced_search/advanced_search_field.h"

#include "model/advanced_search/optional_texts.h"

namespace model::advanced_search {

AdvancedSearchField AdvancedSearchField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AdvancedSearchField");
    AdvancedSearchField field;
    field.id = r.text("id");
    field.name = r.text("name");
    field.custom = r.flag("custom");
    field.orderable = r.flag("orderable");
    field.navigable = r.flag("navigable");
    field.searchable = r.flag("searchable");
    // A list of plain strings goes through optionalTexts() here and textsValue() in toJson(); the
    // two belong together.
    field.clauseNames = optionalTexts(r, "clauseNames");
    field.schema = r.record<Schema>("schema");
    return field;
}

boost::json::object AdvancedSearchField::toJson() const
{
    return JsonWriter(8)
        .add("id", id)
        .add("name", name)
        .add("custom", custom)
        .add("orderable", orderable)
        .add("navigable", navigable)
        .add("searchable", searchable)
        .add("clauseNames", textsValue(clauseNames))
        .add("schema", schema)
        .take();
}

} // namespace model::advanced_search
