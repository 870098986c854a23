/*
 * Reads an issue type with its field metadata, and writes it back without the metadata's content.
 * Both fromJson overloads run the same template, which differs only in whether the "fields" object
 * may be taken from the answer.
 */
#include "model/field_meta/issuetypes.h"

#include "model/json_answer.h"
#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::field_meta {

namespace {

template <class Json>
IssuetypesPtr readIssuetypes(Json &&json)
{
    // `Json` is deduced as `const boost::json::value &` for the copying overload and as plain
    // `boost::json::value` for the moving one; passOn<Json> below depends on that difference.
    const JsonReader r(json, "Issuetypes");
    auto type = std::make_shared<Issuetypes>();
    type->id = r.text("id");
    type->description = r.text("description");
    type->iconUrl = r.text("iconUrl");
    type->name = r.text("name");
    type->subtask = r.flag("subtask");
    // A missing "fields" and a JSON null both leave the pointer null, and toJson then omits the
    // key.
    if (auto *fields = json.as_object().if_contains("fields"); fields && !fields->is_null()) {
        if (!fields->is_object())
            r.fail("fields", "an object");
        type->fields = std::make_shared<IssueTypesFields>(
            keepObject(passOn<Json>(fields->as_object())));
    }
    return type;
}

} // namespace

IssuetypesPtr Issuetypes::fromJson(const boost::json::value &json)
{
    return readIssuetypes(json);
}

IssuetypesPtr Issuetypes::fromJson(boost::json::value &&json)
{
    return readIssuetypes(std::move(json));
}

boost::json::object Issuetypes::toJson() const
{
    JsonWriter w(6);
    w.add("id", id).add("description", description).add("iconUrl", iconUrl).add("name", name).add("subtask", subtask);
    if (fields)
        w.add("fields", boost::json::value(boost::json::object()));
    return w.take();
}

QString Issuetypes::toString() const
{
    return QStringLiteral("issuetype: ") + id.value_or(QStringLiteral("null")) + QStringLiteral(" / fields: ")
        + (fields ? fields->toString() : QStringLiteral("null"));
}

} // namespace model::field_meta
