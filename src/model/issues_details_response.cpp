/*
 * Reads an issue details answer in two forms: a list that joins each field's value with its name,
 * schema and rendered value, and the raw objects kept whole. readDetails builds the list first and
 * then hands over the objects, for both the copying and the moving fromJson. The joined list needs
 * all three lookup tables as soon as there is one field.
 */
#include "model/issues_details_response.h"

#include "model/json_answer.h"
#include "model/json_reader.h"

namespace model {

namespace {

// Json decides whether the object is copied or moved, and Object is const or not to match. A
// missing or null member gives a null pointer, any other value that is not an object fails.
template <class Json, class Object>
JsonObjectPtr keptObject(const JsonReader &r, Object &members, std::string_view key)
{
    auto *value = members.if_contains(key);
    if (!value || value->is_null())
        return nullptr;
    auto *object = value->if_object();
    if (!object)
        r.fail(key, "an object");
    return keepObject(passOn<Json>(*object));
}

// The lookup tables must be objects as soon as there is a field to describe.
const boost::json::object &lookupTable(const JsonReader &r, std::string_view key)
{
    // Stricter than keptObject, as a missing table fails too: the returned reference needs an
    // object to refer to. It points into the JSON and is valid only as long as that is.
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_object())
        r.fail(key, "an object");
    return value->get_object();
}

QList<InstanceField> instanceFieldsOf(const JsonReader &r)
{
    QList<InstanceField> result;
    const boost::json::value *fields = r.find("fields");
    if (!fields)
        return result;
    if (!fields->is_object())
        r.fail("fields", "an object");
    const boost::json::object &values = fields->get_object();
    // Returning before the tables are looked up lets an answer without fields leave out "names",
    // "schema" and "renderedFields".
    if (values.empty())
        return result;
    const JsonReader names(lookupTable(r, "names"), "IssuesDetailsResponse names");
    const JsonReader schemas(lookupTable(r, "schema"), "IssuesDetailsResponse schema");
    const JsonReader rendered(lookupTable(r, "renderedFields"), "IssuesDetailsResponse renderedFields");
    result.reserve(qsizetype(values.size()));
    // The member name is the key into all three tables: "summary": "Crash" in "fields" with
    // "summary": "Summary" in "names" gives an entry with id "summary", name "Summary" and value
    // "Crash".
    for (const boost::json::key_value_pair &entry : values) {
        InstanceField field;
        field.id = JsonReader::toQString(entry.key());
        field.name = names.text(entry.key());
        const boost::json::value *schema = schemas.find(entry.key());
        // A field missing from the schema table is passed on as null, which gives an empty schema
        // instead of an error.
        field.schema = InstanceFieldSchema::fromJson(schema ? *schema : boost::json::value());
        // The original value stays in place, because keptObject still has to hand over the whole
        // "fields" object.
        field.value = ownedCopy(entry.value());
        field.renderedValue = rendered.anyValue(entry.key());
        field.chosen = false;
        field.asc = false;
        result.append(std::move(field));
    }
    return result;
}

template <class Json>
IssuesDetailsResponse readDetails(Json &&json)
{
    const JsonReader r(json, "IssuesDetailsResponse");
    IssuesDetailsResponse response;
    // Must come before the keptObject calls: with a moved-in answer they may empty the very
    // objects this reads.
    response.instanceFields = instanceFieldsOf(r);
    response.id = r.text("id");
    response.key = r.text("key");
    auto &members = json.as_object();
    response.fields = keptObject<Json>(r, members, "fields");
    response.schema = keptObject<Json>(r, members, "schema");
    response.names = keptObject<Json>(r, members, "names");
    response.properties = keptObject<Json>(r, members, "properties");
    response.renderedFields = keptObject<Json>(r, members, "renderedFields");
    return response;
}

} // namespace

IssuesDetailsResponse IssuesDetailsResponse::fromJson(const boost::json::value &json)
{
    return readDetails(json);
}

IssuesDetailsResponse IssuesDetailsResponse::fromJson(boost::json::value &&json)
{
    return readDetails(std::move(json));
}

} // namespace model
