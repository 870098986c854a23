#include "core_widgets/fields/configs/linked_issue_field_state.h"

#include "core_widgets/fields/functions/value_text.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

json::value entryOrNull(const ServerValue &map, const char *key)
{
    const json::value *entry = map && map->is_object() ? map->get_object().if_contains(key) : nullptr;
    return entry ? *entry : json::value(nullptr);
}

} // namespace

LinkedIssueFieldState::LinkedIssueFieldState(LinkedIssueFieldModel &model, std::function<void()> changed)
    : m_model(model)
    , m_changed(std::move(changed))
{
    if (m_model.preset)
        setServerValue();
    if (m_model.linkTypeModel)
        m_model.linkTypeModel->onSetServerValue = [this](const ServerValue &) { partChanged(); };
    if (m_model.issuesModel)
        m_model.issuesModel->onSelectionChanged = [this](const std::vector<PickerItem> &) { partChanged(); };
}

LinkedIssueFieldState::~LinkedIssueFieldState()
{
    if (m_model.linkTypeModel)
        m_model.linkTypeModel->onSetServerValue = nullptr;
    if (m_model.issuesModel)
        m_model.issuesModel->onSelectionChanged = nullptr;
}

void LinkedIssueFieldState::partChanged()
{
    setServerValue();
    if (m_changed)
        m_changed();
}

void LinkedIssueFieldState::setServerValue()
{
    const ServerValue linkType = m_model.linkTypeModel ? m_model.linkTypeModel->getServerValue() : std::nullopt;
    const ServerValue issues = m_model.issuesModel ? m_model.issuesModel->getServerValue() : std::nullopt;
    const bool issuesUntouched = !issues || ValueText::printed(*issues) == QLatin1String("{}");
    // Without a direction (the site has no link types, or they could not be read) nothing can be linked.
    const bool noDirection = MainFieldsInterface::isEmptyValue(linkType);
    if (issuesUntouched || noDirection) {
        m_model.setServerValue(emptyMap());
        return;
    }
    json::object value;
    value["id"] = entryOrNull(linkType, "id");
    value["inward"] = entryOrNull(linkType, "inward");
    value["issues"] = *issues;
    value["issueKey"] = json::string(m_model.issueKey.toStdString());
    m_model.setServerValue(json::value(std::move(value)));
}
