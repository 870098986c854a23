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

bool CascadeFieldState::isPlaceholder(const QString &text) const
{
    return text.compare(QLatin1String("Select a value"), Qt::CaseInsensitive) == 0
        || text == FieldTexts::selectPlaceholder(m_session);
}

json::array CascadeFieldState::childrenOf(const ServerValue &option) const
{
    if (!option || !option->is_object())
        return {};
    const json::value *children = option->get_object().if_contains("children");
    return children && children->is_array() ? children->get_array() : json::array();
}

void CascadeFieldState::build()
{
    const ServerValue value = m_model.getServerValue();
    const json::value *v = value ? &*value : nullptr;
    const json::value *d = m_model.defaultValue ? &*m_model.defaultValue : nullptr;
    const QString placeholder = FieldTexts::selectPlaceholder(m_session);
    const QString vText = valueText(v);
    const QString vChild = valueText(childOf(v));

    SelectFieldSettings parentSettings;
    parentSettings.isRequired = m_model.isRequired;
    parentSettings.updateBlock = false;
    parentSettings.showClearButton = (!MainFieldsInterface::isEmptyValue(value) && !isPlaceholder(vText))
        || (d && !isPlaceholder(valueText(d)));
    parentSettings.selectFieldParam = SelectFieldParam{vText.isEmpty() || isPlaceholder(vText) ? placeholder : vText, {}};
    parentSettings.onSetServerValue = [this](const ServerValue &picked) { onParentSetValue(picked); };
    FieldBasics parentBasics = FieldBasics::labelled(m_model.labelText, m_model.items);
    parentBasics.fieldType = FieldType::CascadeField;
    parent = std::make_shared<SelectFieldModel>(m_model.fieldId, parentBasics, parentSettings, m_session);
    parent->isUpdated = true;

    SelectFieldSettings childSettings;
    childSettings.updateBlock = false;
    childSettings.showClearButton = (childOf(v) && !isPlaceholder(vChild)) || (childOf(d) && !isPlaceholder(valueText(childOf(d))));
    childSettings.selectFieldParam = SelectFieldParam{vChild.isEmpty() || isPlaceholder(vChild) ? placeholder : vChild, {}};
    childSettings.onSetServerValue = [this](const ServerValue &) {
        setServerValue();
        if (m_changed)
            m_changed();
    };
    FieldBasics childBasics = FieldBasics::labelled(QString());
    childBasics.fieldType = FieldType::CascadeField;
    child = std::make_shared<SelectFieldModel>(m_model.fieldId, childBasics, childSettings, m_session);
    child->isUpdated = true;

    if (d) {
        if (isPlaceholder(parent->selectFieldParam->value)) {
            m_model.setServerValue(*d);
            parent->selectFieldParam->value = valueText(d);
            if (childOf(d))
                child->selectFieldParam->value = valueText(childOf(d));
        }
        for (const json::value &option : m_model.items)
            if (valueText(&option) == valueText(d))
                child->items = childrenOf(option);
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
    const QString parentText = parent && parent->selectFieldParam ? parent->selectFieldParam->value : QString();
    const QString childText = child && child->selectFieldParam ? child->selectFieldParam->value : QString();
    const bool childUnset = !parent || !parent->selectFieldParam || !child || childText.isEmpty()
        || isPlaceholder(childText);
    if (childUnset) {
        if (!parent || !parent->selectFieldParam) {
            m_model.setServerValue(json::value(""));
        } else if (!parentText.isEmpty()) {
            m_model.setServerValue(json::object{{"value", parentText.toStdString()}});
            m_model.defaultValue = m_model.getServerValue();
            child->items = childrenOf(parent->getServerValue());
        }
    } else if (!parentText.isEmpty()) {
        m_model.setServerValue(json::object{{"value", parentText.toStdString()},
                                            {"child", json::object{{"value", childText.toStdString()}}}});
        m_model.defaultValue = m_model.getServerValue();
        child->items = childrenOf(parent->getServerValue());
    }
    m_model.isUpdated = true;
}
