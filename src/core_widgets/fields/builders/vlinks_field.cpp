#include "core_widgets/fields/builders/vlinks_field.h"

#include "core_widgets/fields/skeletons/field_session.h"
#include "network/extensions/issues/issues_endpoints.h"

VlinksField::VlinksField(const FieldSession &session, const boost::json::object &prefillValues,
                         std::optional<QString> editHtml, bool multiple)
    : m_session(session)
    , m_editHtml(std::move(editHtml))
    , m_multiple(multiple)
    , m_select(session, prefillValues)
{
}

std::optional<QString> VlinksField::getVlinkConfigId() const
{
    return AddOnSelectBuilder::configId(m_editHtml, QStringLiteral("data-config"));
}

FieldModelPtr VlinksField::getVlinksFieldObject(const model::field_meta::SingleIssueField &field) const
{
    const std::optional<QString> configId = getVlinkConfigId();
    if (!configId || configId->isEmpty())
        return nullptr;
    const AddOnPicker picker{FieldApiTypeEnum::VLinksAPI, FieldValueTypeEnum::VLinkValue,
                             getStringPresentation(VLinksEndpoints::getAvailableIssues, m_session.baseUrl(), *configId),
                             {}};
    if (m_multiple)
        return m_select.multiUserPickerType(field, picker, {}, *configId);
    return m_select.selectType(field, picker);
}
