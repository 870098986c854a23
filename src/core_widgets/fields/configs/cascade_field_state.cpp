#include "core_widgets/fields/configs/cascade_field_state.h"

#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/functions/value_text.h"

namespace json = boost::json;

namespace {

QString valueText(const json::value *map, std::string_view key = "value")
{
    if (!map || !map->is_object())
        return {};
    const json::value *found = map->get_object().if_contains(key);
    return found && found->is_string() ? ValueText::textOf(*found) : QString();
}

const json::value *childOf(const json::value *map)
{
    return map && map->is_object() ? map->get_object().if_contains("child") : nullptr;
}

} // namespace

CascadeFieldState::CascadeFieldState(CascadeFieldModel &model, const FieldSession &session,
                                     std::function<void()> changed)
    : m_model(model)
    , m_session(session)
    , m_changed(std::move(changed))
{
}

json::array CascadeFieldState::childrenOf(const ServerValue &option) const
{
    if (!option || !option->is_object())
        return {};
    const json::value *children = option->get_object().if_contains("children");
    return children && children->is_array() ? children->get_array() : json::array();
}

json::array CascadeFieldState::childrenOfParent(const QString &parentText) const
{
    json::array children;
    for (const json::value &option : m_model.items)
        if (valueText(&option) == parentText)
            children = childrenOf(option);
    return children;
}

void CascadeFieldState::build()
{
    const ServerValue value = m_model.getServerValue();
    const json::value *d = m_model.defaultValue ? &*m_model.defaultValue : nullptr;
    // What the selects show: the value held, else the field's default, which it then takes.
    const json::value *shown = value && !valueText(&*value).isEmpty() ? &*value : nullptr;
    if (!shown && d && !valueText(d).isEmpty()) {
        m_model.setServerValue(*d);
        shown = d;
    }
    const QString placeholder = FieldTexts::selectPlaceholder(m_session);
    const QString parentText = valueText(shown);
    const QString childText = valueText(childOf(shown));

    SelectFieldSettings parentSettings;
    parentSettings.isRequired = m_model.isRequired;
    parentSettings.updateBlock = false;
    parentSettings.showClearButton = !parentText.isEmpty();
    parentSettings.selectFieldParam = SelectFieldParam{parentText.isEmpty() ? placeholder : parentText, {}};
    parentSettings.onSetServerValue = [this](const ServerValue &picked) { onParentSetValue(picked); };
    FieldBasics parentBasics = FieldBasics::labelled(m_model.labelText, m_model.items);
    parentBasics.fieldType = FieldType::CascadeField;
    parent = std::make_shared<SelectFieldModel>(m_model.fieldId, parentBasics, parentSettings, m_session);
    parent->isUpdated = true;

    SelectFieldSettings childSettings;
    childSettings.updateBlock = false;
    childSettings.showClearButton = !childText.isEmpty();
    childSettings.selectFieldParam = SelectFieldParam{childText.isEmpty() ? placeholder : childText, {}};
    childSettings.onSetServerValue = [this](const ServerValue &) {
        setServerValue();
        if (m_changed)
            m_changed();
    };
    FieldBasics childBasics = FieldBasics::labelled(QString());
    childBasics.fieldType = FieldType::CascadeField;
    child = std::make_shared<SelectFieldModel>(m_model.fieldId, childBasics, childSettings, m_session);
    child->isUpdated = true;

    // The parent holds what it shows, so that a child picked after a rebuild joins it: the value is
    // made from choices, never from a shown text (a child is always picked or cleared before it counts).
    if (!parentText.isEmpty()) {
        parent->setServerValue(json::object{{"value", parentText.toStdString()}});
        child->items = childrenOfParent(parentText);
    }
}

void CascadeFieldState::onParentSetValue(const ServerValue &picked)
{
    for (const json::value &option : m_model.items)
        if (picked && valueText(&option) == valueText(&*picked))
            child->items = childrenOf(option);
    child->clearValue();
    setServerValue();
    if (m_changed)
        m_changed();
}

void CascadeFieldState::setServerValue()
{
    const ServerValue parentValue = parent ? parent->getServerValue() : ServerValue();
    const ServerValue childValue = child ? child->getServerValue() : ServerValue();
    const QString parentText = valueText(parentValue ? &*parentValue : nullptr);
    const QString childText = valueText(childValue ? &*childValue : nullptr);
    if (parentText.isEmpty()) {
        // No parent chosen: nothing to send, and a rebuild shows the placeholder, not the default.
        m_model.setServerValue(emptyMap());
        m_model.defaultValue = emptyMap();
    } else {
        json::object cascade{{"value", parentText.toStdString()}};
        if (!childText.isEmpty())
            cascade["child"] = json::object{{"value", childText.toStdString()}};
        m_model.setServerValue(json::value(std::move(cascade)));
        m_model.defaultValue = m_model.getServerValue();
        child->items = childrenOfParent(parentText);
    }
    m_model.isUpdated = true;
}
