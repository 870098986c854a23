#include "network/extensions/assets/asset_answers.h"

#include "model/json_reader.h"

#include <QDateTime>

#include <initializer_list>

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using model::JsonReader;

value text(const value &v)
{
    return value(JsonReader::textForm(v).toStdString());
}

// The first of the keys that the element holds (null counts as not held).
const value *firstPresent(const object &element, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        const value *found = element.if_contains(key);
        if (found && !found->is_null())
            return found;
    }
    return nullptr;
}

// The first of the keys whose text is not empty.
const value *firstNonEmpty(const object &element, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        const value *found = element.if_contains(key);
        if (found && !found->is_null() && !JsonReader::textForm(*found).isEmpty())
            return found;
    }
    return nullptr;
}

void copyAsText(object &to, std::string_view key, const value *from)
{
    if (from)
        to[key] = text(*from);
}

void copyAsIs(object &to, std::string_view key, const object &from)
{
    if (const value *found = from.if_contains(key))
        to[key] = *found;
}

// A whole number, or the whole number its text holds.
std::optional<qint64> wholeOf(const value &v)
{
    if (model::OptInt whole = JsonReader::wholeNumber(v))
        return whole;
    bool ok = false;
    const qint64 parsed = JsonReader::textForm(v).toLongLong(&ok);
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

// Milliseconds since the epoch as a local ISO 8601 date-time; a number of no representable date
// (or no number at all) stays its text.
value createdOf(const value &v)
{
    constexpr qint64 kLastDateMs = 8'640'000'000'000'000;
    const std::optional<qint64> ms = wholeOf(v);
    if (!ms || *ms > kLastDateMs || *ms < -kLastDateMs)
        return text(v);
    return value(QDateTime::fromMSecsSinceEpoch(*ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString());
}

object actorOf(const object &entry)
{
    const object *source = nullptr;
    for (std::string_view key : {"author", "actor"}) {
        const value *found = entry.if_contains(key);
        if (found && found->is_object()) {
            source = &found->get_object();
            break;
        }
    }
    static const object none;
    const object &from = source ? *source : none;
    object actor;
    copyAsText(actor, "avatarUrl", firstPresent(from, {"avatarUrl"}));
    copyAsText(actor, "displayName", firstPresent(from, {"displayName", "name", "userName"}));
    copyAsText(actor, "name", firstPresent(from, {"name", "userName"}));
    copyAsText(actor, "key", firstPresent(from, {"key"}));
    copyAsText(actor, "emailAddress", firstPresent(from, {"emailAddress"}));
    if (const value *deleted = from.if_contains("isDeleted"); deleted && deleted->is_bool())
        actor["isDeleted"] = *deleted;
    return actor;
}

object historyEntryOf(const object &entry, const QString &objectId)
{
    object activity;
    activity["actor"] = actorOf(entry);
    copyAsText(activity, "id", firstPresent(entry, {"id", "historyId", "eventId"}));
    const value *attribute = firstPresent(entry, {"affectedAttribute", "attribute", "field"});
    activity["affectedAttribute"] = attribute ? text(*attribute) : value("Attribute");
    copyAsText(activity, "oldValue", firstNonEmpty(entry, {"oldValue", "old", "from", "fromValue", "previousValue"}));
    copyAsText(activity, "newValue", firstNonEmpty(entry, {"newValue", "new", "to", "toValue", "currentValue"}));
    if (const value *type = firstPresent(entry, {"type", "eventType"})) {
        if (const std::optional<qint64> whole = wholeOf(*type))
            activity["type"] = *whole;
    }
    if (const value *created = firstPresent(entry, {"timestamp", "created"}))
        activity["created"] = createdOf(*created);
    activity["objectId"] = objectId.toStdString();
    return object{{"activityType", "history"}, {"activity", std::move(activity)}};
}

} // namespace

namespace AssetAnswers {

object cloudSchemaOf(const object &dataCenter)
{
    object schema;
    const value *id = dataCenter.if_contains("id");
    schema["id"] = id && !id->is_null() ? text(*id) : value("");
    schema["idAsInt"] = id ? *id : value();
    for (std::string_view key : {"name", "objectSchemaKey", "description", "status", "created", "updated",
                                 "objectCount", "objectTypeCount"})
        copyAsIs(schema, key, dataCenter);
    schema["workspaceId"] = "";
    return schema;
}

QList<model::assets::ObjectSchema> schemas(const value &answer, bool cloud)
{
    QList<model::assets::ObjectSchema> result;
    if (cloud) {
        const object *page = answer.if_object();
        const value *list = page ? page->if_contains("values") : nullptr;
        if (!list || list->is_null())
            return result;
        if (!list->is_array())
            throw model::ReadError("values: not a list");
        for (const value &element : list->get_array())
            result.append(model::assets::ObjectSchema::fromMap(element));
        return result;
    }
    const value *list = &answer;
    if (const object *wrapped = answer.if_object())
        list = wrapped->if_contains("objectschemas");
    if (!list || !list->is_array())
        throw model::ReadError("objectschemas: not a list");
    for (const value &element : list->get_array()) {
        if (!element.is_object())
            throw model::ReadError("objectschemas: an element is not an object");
        result.append(model::assets::ObjectSchema::fromMap(cloudSchemaOf(element.get_object())));
    }
    return result;
}

std::optional<QList<model::assets::SchemaObjecttype>> objectTypes(const value &answer, bool cloud)
{
    const value *list = &answer;
    if (!cloud && answer.is_object())
        list = answer.get_object().if_contains("objectTypes");
    if (!list || !list->is_array())
        return std::nullopt;
    QList<model::assets::SchemaObjecttype> types;
    types.reserve(qsizetype(list->get_array().size()));
    for (const value &element : list->get_array())
        types.append(model::assets::SchemaObjecttype::fromJson(element));
    return types;
}

object navlistBody(const array &filters, qint64 page, const std::optional<QString> &objectSchemaId,
                   const QString &objectTypeId)
{
    return object{{"filters", filters},
                  {"page", page},
                  {"asc", 1},
                  {"resultsPerPage", 25},
                  {"objectSchemaId", objectSchemaId ? value(objectSchemaId->toStdString()) : value()},
                  {"objectTypeId", objectTypeId.toStdString()}};
}

object aqlNavlistBody(const QString &aql, const std::optional<QString> &objectSchemaId, const QString &objectTypeId,
                      qint64 page)
{
    return object{{"qlQuery", aql.toStdString()},
                  {"resultsPerPage", 25},
                  {"objectSchemaId", objectSchemaId ? value(objectSchemaId->toStdString()) : value()},
                  {"objectTypeId", objectTypeId.toStdString()},
                  {"page", page}};
}

NavlistPage navlistPage(const value &answer, bool countRequired)
{
    const JsonReader r(answer, "navlist");
    if (!r.has("objectEntries"))
        r.fail("objectEntries", "a list");
    if (!r.has("objectTypeAttributes"))
        r.fail("objectTypeAttributes", "a list");
    NavlistPage page;
    page.objects = r.list<model::assets::AssetObject>("objectEntries");
    page.attributes = r.list<model::assets::ObjectSchemaAttribute>("objectTypeAttributes");
    if (const value *count = r.find("totalFilterCount"))
        page.totalFilterCount = wholeOf(*count);
    if (countRequired && !page.totalFilterCount)
        r.fail("totalFilterCount", "a whole number");
    return page;
}

object cloudObjectOf(const object &dc, const value &attributes)
{
    object cloud;
    for (std::string_view key : {"id", "label", "objectKey"})
        copyAsText(cloud, key, firstPresent(dc, {key}));
    copyAsIs(cloud, "avatar", dc);
    copyAsIs(cloud, "objectType", dc);
    copyAsText(cloud, "created", firstPresent(dc, {"created"}));
    copyAsText(cloud, "updated", firstPresent(dc, {"updated"}));
    copyAsIs(cloud, "hasAvatar", dc);
    if (const value *timestamp = firstPresent(dc, {"timestamp"})) {
        if (const std::optional<qint64> whole = wholeOf(*timestamp))
            cloud["timestamp"] = *whole;
    }
    cloud["attributes"] = attributes.is_array() ? attributes : value(array());
    copyAsIs(cloud, "_links", dc);
    copyAsText(cloud, "name", firstPresent(dc, {"name", "label"}));
    return cloud;
}

object cloudActivityOf(const value &history, const QString &objectId, qint64 startAt)
{
    array entries;
    if (const array *list = history.if_array()) {
        for (const value &element : *list) {
            if (element.is_object())
                entries.push_back(historyEntryOf(element.get_object(), objectId));
        }
    }
    const auto n = qint64(entries.size());
    return object{{"startAt", startAt}, {"maxResults", n}, {"total", n},    {"values", std::move(entries)},
                  {"last", true},       {"isLast", true}};
}

} // namespace AssetAnswers
