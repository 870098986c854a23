#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <array>

class EpicsApiCalls;
class RequestTypesApiCalls;
class SprintsApiCalls;

/// The epic, sprint and service-desk request type of one issue as a form
/// changes them. Jira takes none of them in the edit or transition request:
/// each goes in its own request, only after that request succeeded, in the
/// order epic, sprint, request type. Every new issue starts with none pending.
class PendingChanges
{
public:
    enum class Kind { Epic, Sprint, RequestType };

    struct Change
    {
        /// The issue's value when the form opened; the empty text for none.
        boost::json::value oldValue = boost::json::string();
        /// The form's value; the empty text when it was cleared.
        boost::json::value newValue = boost::json::string();
        bool update = false;
        bool operator==(const Change &) const = default;
    };

    /// The field keys of the three kinds in a form's metadata; empty where it has none.
    struct Keys
    {
        QString epic;
        QString sprint;
        QString requestType;
    };

    /// The keys of the metadata's fields (each field's "key", else "customfield_" and its "customId").
    static Keys keysOf(const boost::json::object &fieldsMetadata);

    /// Forgets everything: a new issue or a new load.
    void reset();
    /// Takes the issue's current values from the form's prefill.
    void setOldValues(const boost::json::object &prefill, const Keys &keys);

    /// The kind a field changes, when its source is the epics, sprints or request types.
    static std::optional<Kind> kindOf(const MainFieldsInterface &field);
    /// Records the field's value when it differs from the issue's. True when the
    /// field is one of the three kinds, which never goes into the request body.
    bool consider(const MainFieldsInterface &field);

    const Change &change(Kind kind) const { return m_changes[std::size_t(kind)]; }
    bool anyPending() const;

    /// Whether `value` differs from `oldValue`: absent or empty while the old one
    /// is set, or present and not equal to it.
    static bool differs(const ServerValue &value, const boost::json::value &oldValue);
    /// Whether a value stands for no value: absent, null, "", "{}", "[]" or the placeholder.
    static bool isCleared(const boost::json::value &value);

    /// The requests that send the pending changes.
    struct Calls
    {
        EpicsApiCalls &epics;
        SprintsApiCalls &sprints;
        RequestTypesApiCalls &requestTypes;
        /// Filed with the requests' failures by the request log.
        QString caller;
    };
    /// Sends the pending changes one after the other (a cleared epic or sprint
    /// is removed); gives the names ("epic", "sprint", "request type") of those
    /// that failed. Nothing is pending afterwards.
    QCoro::Task<QStringList> send(Calls calls, QString issueKey, QString issueId);

private:
    std::array<Change, 3> m_changes;
};
