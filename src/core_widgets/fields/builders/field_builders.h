#pragma once

#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include "model/field_meta/single_issue_field.h"

#include <boost/json/object.hpp>

#include <QCoroTask>

#include <memory>

class LocationFields;

/// The arguments of a select-like builder; unnamed ones take these defaults.
struct ChoiceOptions
{
    std::optional<FieldApiTypeEnum> apiType = std::nullopt;
    std::optional<FieldValueTypeEnum> valueType = std::nullopt;
    std::optional<FieldType> fieldType = std::nullopt;
    bool localSearch = true;
    QString url = {};
    bool needActionLabel = false;
    QString actionLabelText = {};
};

/// The builders of Jira's own field kinds: each takes one metadata field and
/// appends one model, started from Jira's default or the issue's current value.
class FieldBuilders
{
public:
    FieldBuilders(FieldContext context, const boost::json::object &prefillValues, FieldModels &fieldModels,
                  QString projectId);

    /// The field's id: its "fieldId", else the schema's "system", else "customfield_" + "customId".
    static QString fieldIdOf(const model::field_meta::SingleIssueField &field);

    void selectType(const model::field_meta::SingleIssueField &field, ChoiceOptions options = {});
    void multiSelectType(const model::field_meta::SingleIssueField &field, ChoiceOptions options = {});
    void multiUserPickerType(FieldApiTypeEnum source, const model::field_meta::SingleIssueField &field,
                             const QString &url, FieldValueTypeEnum valueType);
    /// A text or number field; a configured location field takes the device's position instead of typing.
    void stringType(const model::field_meta::SingleIssueField &field, bool isNumber = false, bool isFloat = false);
    /// The form's location fields; none when the device location is off.
    void setLocationFields(std::shared_ptr<LocationFields> locationFields) { m_location = std::move(locationFields); }
    void dateType(const model::field_meta::SingleIssueField &field, bool isDateTime = false);
    void markdownType(const model::field_meta::SingleIssueField &field);
    void cascadeSelectType(const model::field_meta::SingleIssueField &field);
    void multiLevelCascadeType(const model::field_meta::SingleIssueField &field);
    void timeTrackingField(const model::field_meta::SingleIssueField &field);
    void buildAttachmentField(const model::field_meta::SingleIssueField &field);
    /// The link direction and the issues to link, started on the issue the
    /// create form was opened to link to.
    QCoro::Task<> issueLinksField(model::field_meta::SingleIssueField field);

    /// The option a priority field starts with: the instance's Medium, else
    /// the middle option; an empty value without options.
    static boost::json::value getPriorityValue(const model::field_meta::SingleIssueField &field);
    /// The text shown for a default value: the first element's for a list.
    static QString getSelectTypeDefaultValues(const boost::json::value &defaultValue);

    /// Jira's default when the field says it has one.
    static std::optional<boost::json::value> defaultWhenItApplies(const model::field_meta::SingleIssueField &field);
    /// The label and the offered options of a metadata field.
    static FieldBasics basicsOf(const model::field_meta::SingleIssueField &field);

private:
    const boost::json::object *prefillOf(const QString &fieldId) const;
    void append(FieldModelPtr model);

    FieldContext m_context;
    const boost::json::object &m_prefill;
    FieldModels &m_models;
    QString m_projectId;
    std::shared_ptr<LocationFields> m_location;
};
