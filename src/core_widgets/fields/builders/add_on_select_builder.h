#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include "model/field_meta/single_issue_field.h"

#include <QStringList>

#include <boost/json/object.hpp>

class FieldSession;

/// What an add-on object field (Assets, vLinks) searches and sends.
struct AddOnPicker
{
    FieldApiTypeEnum source;
    FieldValueTypeEnum valueType;
    /// The search address the sheet posts the typed text to.
    QString address;
    QStringList references;
    /// The request body template of the field's option searches.
    std::optional<boost::json::value> apiParam = std::nullopt;
    /// The view loads the shown text of the current value when it starts.
    bool apiCallOnInit = false;
    /// A default without an "iconUrl" gives its icon from itself.
    bool defaultIconFromItself = false;
};

/// The single- and multi-select models of the add-on object fields: their
/// options come from a remote search and the issue's current objects come
/// from the prefill as labels with their keys.
class AddOnSelectBuilder
{
public:
    AddOnSelectBuilder(const FieldSession &session, const boost::json::object &prefillValues);

    /// The digits of the first `attribute="digits"` in the edit HTML; none
    /// without an edit HTML or such a place.
    static std::optional<QString> configId(const std::optional<QString> &editHtml, const QString &attribute);

    /// A single choice, started from Jira's default or the issue's current objects.
    FieldModelPtr selectType(const model::field_meta::SingleIssueField &field, const AddOnPicker &picker) const;
    /// Several choices. The issue's current objects come first, then the
    /// given default objects when there are any, then Jira's default.
    FieldModelPtr multiUserPickerType(const model::field_meta::SingleIssueField &field, const AddOnPicker &picker,
                                      const boost::json::array &defaultObjects, const QString &fieldConfigId) const;

private:
    const boost::json::object *prefillOf(const QString &fieldId) const;

    const FieldSession &m_session;
    const boost::json::object &m_prefill;
};
