#pragma once

#include "core_widgets/fields/builders/add_on_select_builder.h"
#include "model/element_connect/configuration_model.h"

#include <QCoroTask>
#include <QHash>

class ElementConnectApiCalls;

/// The builder of Elements Connect fields: the input kind of the field's
/// edit configuration decides its model, whose options come from the
/// add-on's options request.
class ElementConnectField
{
public:
    /// `configurations` are the add-on's edit configurations by field id.
    ElementConnectField(const QHash<QString, model::element_connect::ConfigurationModel> &configurations,
                        model::field_meta::SingleIssueField field, const FieldSession &session, QString projectId,
                        QString issueTypeId, const boost::json::object &prefillValues, ElementConnectApiCalls &calls);

    /// The field's model; none without a configuration, or when the options a
    /// multi-column field needs cannot be read.
    QCoro::Task<FieldModelPtr> getElementConnectField();

    /// The options request the field's searches send, before the typed text
    /// and the parent values are filled in.
    boost::json::object optionsBody() const;

private:
    /// One select per column, from the options the add-on answers now.
    QCoro::Task<FieldModelPtr> multiColumnType(const model::element_connect::ConfigurationModel &configuration,
                                               int columns) const;
    FieldModelPtr multiUserPickerType(FieldValueTypeEnum valueType, bool isHtml) const;
    FieldModelPtr readOnlyType(bool isHtml, bool hasParents, QStringList parentIds, QString readonlyDisplay) const;

    const QHash<QString, model::element_connect::ConfigurationModel> &m_configurations;
    model::field_meta::SingleIssueField m_field;
    const FieldSession &m_session;
    QString m_projectId;
    QString m_issueTypeId;
    const boost::json::object &m_prefill;
    ElementConnectApiCalls &m_calls;
    AddOnSelectBuilder m_select;
};
