#include "core_widgets/fields/configs/multi_level_cascade_state.h"

namespace json = boost::json;

MultiLevelCascadeState::MultiLevelCascadeState(MultiLevelCascadeFieldModel &model, const FieldSession &session,
                                               std::function<void()> changed)
    : m_model(model)
    , m_session(session)
    , m_changed(std::move(changed))
{
    for (size_t level = 0; level < m_model.levels.size(); ++level)
        bind(level);
}

void MultiLevelCascadeState::bind(size_t level)
{
    m_model.levels[level]->onSetServerValue = [this, level](const ServerValue &value) {
        onSetSelectServerValue(value, level);
    };
}

void MultiLevelCascadeState::onSetSelectServerValue(const ServerValue &value, size_t level)
{
    if (m_model.levels.size() > level + 1)
        m_model.levels.resize(level + 1);
    const json::value *children = value && value->is_object() ? value->get_object().if_contains("children") : nullptr;
    if (children && children->is_array() && !children->get_array().empty()) {
        SelectFieldSettings settings;
        settings.updateBlock = false;
        FieldBasics basics;
        basics.items = children->get_array();
        basics.fieldType = FieldType::MultiLevelCascade;
        m_model.levels.push_back(std::make_shared<SelectFieldModel>(QString(), basics, settings, m_session));
        bind(m_model.levels.size() - 1);
    }
    setSelectServerValue();
    if (m_changed)
        m_changed();
}

void MultiLevelCascadeState::setSelectServerValue()
{
    json::array values;
    for (const auto &level : m_model.levels)
        if (const ServerValue value = level->getServerValue(); !MainFieldsInterface::isEmptyValue(value))
            values.push_back(*value);
    m_model.setServerValue(json::value(std::move(values)));
}
