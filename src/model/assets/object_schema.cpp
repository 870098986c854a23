/*
 * Moves an object schema between JSON text, a Boost.JSON value and the struct. Text enters through
 * fromJson, which parses it and hands the result to fromMap. On the way out, toJson and toString
 * both build on toMap, so a key added there appears in all three forms.
 */
#include "model/assets/object_schema.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/read_error.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace model::assets {

ObjectSchema ObjectSchema::fromMap(const boost::json::value &json)
{
    // Tested before the reader is made, so the JSON text "null" also gives an empty schema when it
    // comes through fromJson.
    if (json.is_null())
        return {};
    const JsonReader r(json, "ObjectSchema");
    ObjectSchema schema;
    // The reads are strict: an id sent as the number 7 fails here instead of turning into "7".
    schema.workspaceId = r.text("workspaceId");
    schema.globalId = r.text("globalId");
    schema.id = r.text("id");
    schema.name = r.text("name");
    schema.objectSchemaKey = r.text("objectSchemaKey");
    schema.status = r.text("status");
    schema.description = r.text("description");
    schema.atlassianTemplateId = r.text("atlassianTemplateId");
    schema.created = r.text("created");
    schema.updated = r.text("updated");
    schema.objectCount = r.integer("objectCount");
    schema.objectTypeCount = r.integer("objectTypeCount");
    schema.canManage = r.flag("canManage");
    schema.idAsInt = r.integer("idAsInt");
    return schema;
}

ObjectSchema ObjectSchema::fromJson(const QString &text)
{
    // With an error code passed in, parse reports bad syntax through it instead of throwing its
    // own exception, so malformed or empty text reaches the caller as a ReadError.
    boost::system::error_code failed;
    const boost::json::value json = boost::json::parse(text.toStdString(), failed);
    if (failed)
        throw ReadError("ObjectSchema: not JSON text");
    return fromMap(json);
}

boost::json::object ObjectSchema::toMap() const
{
    return JsonWriter(14)
        .add("workspaceId", workspaceId)
        .add("globalId", globalId)
        .add("id", id)
        .add("name", name)
        .add("objectSchemaKey", objectSchemaKey)
        .add("status", status)
        .add("description", description)
        .add("atlassianTemplateId", atlassianTemplateId)
        .add("created", created)
        .add("updated", updated)
        .add("objectCount", objectCount)
        .add("objectTypeCount", objectTypeCount)
        .add("canManage", canManage)
        .add("idAsInt", idAsInt)
        .take();
}

QString ObjectSchema::toJson() const
{
    return QString::fromStdString(boost::json::serialize(toMap()));
}

QString ObjectSchema::toString() const
{
    const boost::json::object map = toMap();
    QString text = QStringLiteral("ObjectSchema(");
    bool first = true;
    for (const auto &member : map) {
        // The separator goes in front of every member but the first, which leaves no trailing
        // comma: "ObjectSchema(workspaceId: ..., globalId: ...)".
        if (!first)
            text += QStringLiteral(", ");
        first = false;
        // Boost.JSON hands out keys as UTF-8 views, so the length is passed along; the cast turns
        // the unsigned size into Qt's signed one.
        text += QString::fromUtf8(member.key().data(), qsizetype(member.key().size())) + QStringLiteral(": ") +
                JsonReader::textForm(member.value());
    }
    return text + u')';
}

} // namespace model::assets
