#pragma once

#include "core_widgets/fields/builders/add_on_select_builder.h"

#include <QCoroTask>

class SearchApiCalls;

/// The builder of Assets object fields. On Data Center the field's
/// configuration comes from its edit HTML on the screen; on Cloud the field
/// searches at the metadata's autocomplete address.
class InsightField
{
public:
    /// `editHtml` is that of the field's screen order entry; none without an entry.
    InsightField(const FieldSession &session, const boost::json::object &prefillValues,
                 std::optional<QString> editHtml, SearchApiCalls &searches);

    /// A Data Center object field; none when its configuration id is missing
    /// or its default objects cannot be searched.
    QCoro::Task<FieldModelPtr> getCustomFieldObject(model::field_meta::SingleIssueField field, bool deprecatedKind);
    /// A Data Center reference field of several objects; none without its
    /// configuration or parent field.
    FieldModelPtr getRlabsCustomFieldObjectMulti(const model::field_meta::SingleIssueField &field) const;
    /// A Cloud object field.
    FieldModelPtr getCloudInsight(const model::field_meta::SingleIssueField &field) const;

    std::optional<QString> getInsightConfigId(const QString &attribute) const;
    /// The object key the field is configured to start with.
    std::optional<QString> getInsightConfigKey() const;

private:
    bool htmlHas(const QString &text) const;
    QStringList references() const;

    const FieldSession &m_session;
    const boost::json::object &m_prefill;
    std::optional<QString> m_editHtml;
    SearchApiCalls &m_searches;
    AddOnSelectBuilder m_select;
};
