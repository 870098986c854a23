/*
 * Keeps the changes of epic, sprint and request type apart from a form's other fields and sends
 * them later. keysOf finds the fields in the metadata, setOldValues stores what the issue had,
 * consider records what the form now holds, and send turns each recorded change into a request.
 * All of them share m_changes, one slot for each kind. The old values must be in place before
 * consider runs, since it compares against them.
 */
#include "screens/pending_changes/pending_changes.h"

#include "core_widgets/fields/functions/value_text.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/sprints/epics_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"

#include <exception>

namespace {

QString schemaKeyOf(const QString &id, const boost::json::object &field)
{
    // The id wins when there is one. Otherwise a customId of 10014 gives "customfield_10014", and
    // with neither the result is empty, which leaves the kind without a key.
    if (!id.isEmpty())
        return id;
    const auto *schema = field.if_contains("schema");
    const auto *customId = schema && schema->is_object() ? schema->as_object().if_contains("customId") : nullptr;
    return customId ? QStringLiteral("customfield_") + ValueText::textOf(*customId) : QString();
}

// The epic's key, the sprint's or request type's id, out of a picked value.
QString idOf(const boost::json::value &value, const char *member)
{
    if (const auto *object = value.if_object()) {
        // The wanted member is tried first: an object with both "id" and "key" gives its key for
        // an epic and its id for a sprint. One with none of these members gives an empty text,
        // while a value that is no object is taken as the id itself.
        for (const char *key : {member, "id", "key", "value"}) {
            if (const auto *found = object->if_contains(key))
                return ValueText::textOf(*found);
        }
        return QString();
    }
    return ValueText::textOf(value);
}

// An answer, and not Jira's error shape: some of these calls hand an error answer's body back.
bool succeeded(const std::optional<boost::json::value> &answer)
{
    if (!answer)
        return false;
    const auto *object = answer->if_object();
    // Only the presence of these members counts, not their content. An answer that is no object
    // counts as success.
    return !object || (!object->contains("errorMessages") && !object->contains("errors"));
}

} // namespace

PendingChanges::Keys PendingChanges::keysOf(const boost::json::object &fieldsMetadata)
{
    Keys keys;
    for (const auto &entry : fieldsMetadata) {
        const auto *field = entry.value().if_object();
        const auto *schema = field ? field->if_contains("schema") : nullptr;
        const auto *custom = schema && schema->is_object() ? schema->as_object().if_contains("custom") : nullptr;
        // Fields whose schema names no custom type cannot be one of the three kinds.
        if (!custom || !custom->is_string())
            continue;
        const QString kind = ValueText::textOf(*custom);
        const auto *idValue = field->if_contains("key");
        if (!idValue)
            idValue = field->if_contains("fieldId");
        const QString key = schemaKeyOf(idValue ? ValueText::textOf(*idValue) : QString(), *field);
        // The first field of each kind counts.
        if (kind == u"com.pyxis.greenhopper.jira:gh-epic-link" && keys.epic.isEmpty())
            keys.epic = key;
        else if (kind == u"com.pyxis.greenhopper.jira:gh-sprint" && keys.sprint.isEmpty())
            keys.sprint = key;
        else if (kind == u"com.atlassian.servicedesk:vp-origin" && keys.requestType.isEmpty())
            keys.requestType = key;
    }
    return keys;
}

void PendingChanges::reset()
{
    m_changes = {};
}

void PendingChanges::setOldValues(const boost::json::object &prefill, const Keys &keys)
{
    // A kind without a key or a prefilled "wantedValue" keeps the old value it has, so reset must
    // come first when another issue is loaded.
    const std::array<std::pair<Kind, QString>, 3> named{
        {{Kind::Epic, keys.epic}, {Kind::Sprint, keys.sprint}, {Kind::RequestType, keys.requestType}}};
    for (const auto &[kind, key] : named) {
        if (key.isEmpty())
            continue;
        const auto *entry = prefill.if_contains(key.toStdString());
        const auto *object = entry ? entry->if_object() : nullptr;
        const auto *wanted = object ? object->if_contains("wantedValue") : nullptr;
        if (wanted)
            m_changes[std::size_t(kind)].oldValue = *wanted;
    }
}

std::optional<PendingChanges::Kind> PendingChanges::kindOf(const MainFieldsInterface &field)
{
    if (!field.apiType)
        return std::nullopt;
    switch (*field.apiType) {
    case FieldApiTypeEnum::GetEpics:
        return Kind::Epic;
    case FieldApiTypeEnum::GetSprints:
        return Kind::Sprint;
    case FieldApiTypeEnum::GetRequestType:
        return Kind::RequestType;
    default:
        return std::nullopt;
    }
}

bool PendingChanges::isCleared(const boost::json::value &value)
{
    if (value.is_null())
        return true;
    // Texts are settled here and never reach isEmptyValue.
    if (const auto *text = value.if_string())
        return text->empty() || *text == "{}";
    return MainFieldsInterface::isEmptyValue(value);
}

bool PendingChanges::differs(const ServerValue &value, const boost::json::value &oldValue)
{
    const bool oldSet = !isCleared(oldValue);
    // Two cleared values count as equal even when their JSON is not, such as null against the
    // empty text.
    if (!value || isCleared(*value))
        return oldSet;
    // Compares the whole JSON value: {"id": 1} and a bare 1 differ although they name the same id.
    return *value != oldValue;
}

bool PendingChanges::consider(const MainFieldsInterface &field)
{
    const std::optional<Kind> kind = kindOf(field);
    if (!kind)
        return false;
    // The kind's number is the slot: Epic 0, Sprint 1, RequestType 2. A further kind needs a
    // larger array here, in setOldValues and in send.
    Change &change = m_changes[std::size_t(*kind)];
    const ServerValue value = field.getServerValue();
    if (differs(value, change.oldValue)) {
        // Every form of cleared is stored as the empty text, which send recognises as a removal
        // for epic and sprint.
        change.newValue = value && !isCleared(*value) ? *value : boost::json::value(boost::json::string());
        change.update = true;
    }
    return true;
}

bool PendingChanges::anyPending() const
{
    for (const Change &change : m_changes) {
        if (change.update)
            return true;
    }
    return false;
}

QCoro::Task<QStringList> PendingChanges::send(Calls calls, QString issueKey, QString issueId)
{
    // Taken and emptied before the first wait, so a change recorded while the requests run stays
    // for the next send. The copy lives as long as the coroutine, which keeps the references below
    // valid across the waits.
    const std::array<Change, 3> pending = m_changes;
    m_changes = {};
    const QStringList issues{issueKey};
    QStringList failed;
    const auto record = [&failed](bool ok, const char *name) {
        if (!ok)
            failed << QString::fromLatin1(name);
    };
    // Each kind has its own try block, and `ok` starts as false: an exception marks this one as
    // failed and the next is still sent.
    if (const Change &epic = pending[std::size_t(Kind::Epic)]; epic.update) {
        bool ok = false;
        try {
            if (isCleared(epic.newValue)) {
                const auto answer = co_await calls.epics.removeEpic(issues, calls.caller);
                ok = succeeded(answer);
            } else {
                // An epic is named by its issue key, while sprint and request type go by id.
                const QString epicKey = idOf(epic.newValue, "key");
                const auto answer = co_await calls.epics.addEpic(issues, epicKey, calls.caller);
                ok = succeeded(answer);
            }
        } catch (const std::exception &) {
        }
        record(ok, "epic");
    }
    if (const Change &sprint = pending[std::size_t(Kind::Sprint)]; sprint.update) {
        bool ok = false;
        try {
            bool numeric = false;
            const qint64 sprintId = idOf(sprint.newValue, "id").toLongLong(&numeric);
            // Asked before `numeric`, because an empty text is no number either and would
            // otherwise not be removed. {"id": 42} sets sprint 42; a value that is neither cleared
            // nor a number sends nothing and is recorded as failed.
            if (isCleared(sprint.newValue)) {
                const auto answer = co_await calls.sprints.removeSprint(issues, calls.caller);
                ok = succeeded(answer);
            } else if (numeric) {
                const auto answer = co_await calls.sprints.setSprintValue(issues, sprintId, calls.caller);
                ok = succeeded(answer);
            }
        } catch (const std::exception &) {
        }
        record(ok, "sprint");
    }
    if (const Change &requestType = pending[std::size_t(Kind::RequestType)]; requestType.update) {
        bool ok = false;
        try {
            const QString typeId = idOf(requestType.newValue, "id");
            // Takes the id of the one issue, where the epic and sprint calls take a list of keys.
            const auto answer = co_await calls.requestTypes.addRequestType(issueId, typeId, calls.caller);
            ok = succeeded(answer);
        } catch (const std::exception &) {
        }
        record(ok, "request type");
    }
    co_return failed;
}
