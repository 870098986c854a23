/*
 * Works out choices from lists and JSON maps handed in, with no state and no requests. The list
 * from offered is meant as input to preset and sameType, which pick one type from it.
 * requestTypeValue flattens a request type into a map of texts, and entryOf reads single entries
 * back out of such a map. The lookups answer missing or unsuitable data with an empty result
 * instead of throwing.
 */
#include "screens/create_screen/bloc/create_choices.h"

#include <boost/json.hpp>

namespace CreateChoices {

namespace {

namespace json = boost::json;

// Walks nested maps key by key. The result points into `from`, so it is valid only as long as that
// map lives unchanged. A missing key or a non-map on the way gives null; the last value may be of
// any kind, JSON null included.
const json::value *path(const json::object &from, std::initializer_list<const char *> keys)
{
    const json::value *at = nullptr;
    const json::object *object = &from;
    for (const char *key : keys) {
        if (!object)
            return nullptr;
        at = object->if_contains(key);
        if (!at)
            return nullptr;
        object = at->if_object();
    }
    return at;
}

// Tells "no text" apart from an empty text, which is returned as a value. Booleans, fractions,
// lists and maps give none.
std::optional<std::string> stdTextOf(const json::value *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (const auto *text = value->if_string())
        return std::string(*text);
    if (value->is_int64())
        return std::to_string(value->get_int64());
    if (value->is_uint64())
        return std::to_string(value->get_uint64());
    return std::nullopt;
}

} // namespace

QList<model::project_picker::Issuetypes> offered(const QList<model::project_picker::Issuetypes> &types, bool subTask)
{
    QList<model::project_picker::Issuetypes> kept;
    for (const auto &type : types) {
        if (type.subtask.value_or(false) == subTask)
            kept << type;
    }
    return kept;
}

std::optional<model::project_picker::Issuetypes> preset(const QList<model::project_picker::Issuetypes> &offered,
                                                        const QString &presetIssueType)
{
    // Guards the first() at the end, which needs a non-empty list.
    if (offered.isEmpty())
        return std::nullopt;
    if (presetIssueType != firstIssueType) {
        for (const auto &type : offered) {
            // Name and id are tested together per type, so the earliest type in the list that
            // matches either one wins.
            if (type.name == presetIssueType || type.id == presetIssueType)
                return type;
        }
    }
    return offered.first();
}

// Two passes, so an id match anywhere beats a name match earlier in the list: with {id 3, Bug}
// chosen before, the list [{9, Bug}, {3, Task}] gives Task.
std::optional<model::project_picker::Issuetypes> sameType(const QList<model::project_picker::Issuetypes> &offered,
                                                          const std::optional<model::project_picker::Issuetypes> &before)
{
    if (!before)
        return std::nullopt;
    for (const model::project_picker::Issuetypes &type : offered) {
        // Two absent ids compare equal, so without the first test a choice with no id would match
        // any type that lacks one.
        if (before->id && type.id == before->id)
            return type;
    }
    for (const model::project_picker::Issuetypes &type : offered) {
        if (before->name && !before->name->isEmpty() && type.name == before->name)
            return type;
    }
    return std::nullopt;
}

boost::json::object requestTypeValue(const boost::json::object &requestType)
{
    json::object value;
    // Stores a value only when it reads as text, and whole numbers become texts: an "id" of 25
    // ends up as "requestTypeId": "25".
    const auto put = [&value](const char *key, const json::value *from) {
        if (const auto text = stdTextOf(from))
            value[key] = *text;
    };
    put("serviceDeskId", requestType.if_contains("serviceDeskId"));
    put("requestTypeId", requestType.if_contains("id"));
    put("issueTypeId", requestType.if_contains("issueTypeId"));
    // Runs from largest to smallest and stops at the first usable size; a 48x48 entry that is null
    // falls through to 24x24.
    for (const char *size : {"48x48", "24x24", "16x16"}) {
        if (const json::value *icon = path(requestType, {"icon", "_links", "iconUrls", size}); stdTextOf(icon)) {
            put("icon", icon);
            break;
        }
    }
    put("description", requestType.if_contains("description"));
    return value;
}

// Accepts both shapes of "icon": the plain text that requestTypeValue writes and the nested map it
// reads. A text wins even when empty, and of the nested sizes only 48x48 is tried.
QString requestTypeIcon(const boost::json::object &requestType)
{
    if (const auto *icon = requestType.if_contains("icon"); icon && icon->is_string())
        return QString::fromStdString(std::string(icon->get_string()));
    const auto url = stdTextOf(path(requestType, {"icon", "_links", "iconUrls", "48x48"}));
    return url ? QString::fromStdString(*url) : QString();
}

// The three texts are present in every row, empty when the project lacks them; the icon and
// section are added only when known.
boost::json::object pickerItem(const model::project_picker::ProjectMetaData &project)
{
    json::object item{{"id", project.id.value_or(QString()).toStdString()},
                      {"key", project.key.value_or(QString()).toStdString()},
                      {"name", project.name.value_or(QString()).toStdString()}};
    if (project.avatarUrls && project.avatarUrls->x48)
        item["avatarUrls"] = json::object{{"48x48", project.avatarUrls->x48->toStdString()}};
    // The picker lists the item under the heading of its group.
    if (project.label)
        item["section"] = project.label->toStdString();
    return item;
}

boost::json::object pickerItem(const model::project_picker::Issuetypes &type)
{
    return type.toJson();
}

// Unlike stdTextOf, it returns an empty text for unsigned values too, and callers cannot tell an
// empty text from none.
QString textOf(const json::value *value)
{
    if (!value)
        return {};
    if (const auto *text = value->if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value->is_int64())
        return QString::number(value->get_int64());
    return {};
}

QString entryOf(const std::optional<json::value> &value, const char *key)
{
    const auto *object = value ? value->if_object() : nullptr;
    return object ? textOf(object->if_contains(key)) : QString();
}

} // namespace CreateChoices
