#include "core_widgets/fields/widgets/element_connect_columns.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include <boost/json.hpp>

namespace {

// The option's value in `column`; empty when it has none there.
QString columnValue(const boost::json::value &option, std::size_t column)
{
    const boost::json::value *values = option.is_object() ? option.get_object().if_contains("values") : nullptr;
    if (!values || !values->is_array() || column >= values->get_array().size())
        return {};
    return ValueText::textOf(values->get_array()[column]);
}

} // namespace

ElementConnectColumns::ElementConnectColumns(ElementConnectFieldModel &model, std::function<void()> changed)
    : m_model(model)
    , m_changed(std::move(changed))
{
    for (std::size_t position = 0; position < m_model.columns.size(); ++position) {
        if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(m_model.columns[position])) {
            select->onDisplayValueChanged = [this, position](const SelectFieldParam &shown) {
                setSelectServerValue(position, shown.value);
            };
        } else if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(m_model.columns[position])) {
            multi->onSelectionChanged = [this, position](const std::vector<PickerItem> &picked) {
                setMultiSelectServerValue(position, picked);
            };
        }
    }
}

ElementConnectColumns::~ElementConnectColumns()
{
    for (const FieldModelPtr &column : m_model.columns) {
        if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(column))
            select->onDisplayValueChanged = nullptr;
        else if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(column))
            multi->onSelectionChanged = nullptr;
    }
}

void ElementConnectColumns::setSelectServerValue(std::size_t position, const QString &text)
{
    update(position, text.isEmpty());
}

void ElementConnectColumns::setMultiSelectServerValue(std::size_t position, const std::vector<PickerItem> &picked)
{
    update(position, picked.empty());
}

bool ElementConnectColumns::agrees(std::size_t column, const QString &value) const
{
    const FieldModelPtr &model = m_model.columns[column];
    if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(model))
        return select->selectFieldParam && select->selectFieldParam->value == value;
    if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model)) {
        if (multi->selection.empty())
            return true;
        for (const PickerItem &item : multi->selection) {
            if (ValueText::textOf(item.value) == value)
                return true;
        }
    }
    return false;
}

void ElementConnectColumns::update(std::size_t position, bool emptied)
{
    if (m_updating || position >= m_model.columns.size())
        return;
    m_updating = true;
    boost::json::array values;
    for (const FieldModelPtr &column : m_model.columns)
        values.push_back(column->getServerValue().value_or(boost::json::value()));
    m_model.setServerValue(boost::json::value(std::move(values)));
    for (std::size_t later = position + 1; later < m_model.columns.size(); ++later) {
        m_model.columns[later]->items.clear();
        if (emptied)
            m_model.columns[later]->clearValue();
    }
    for (std::size_t later = position + 1; later < m_model.columns.size(); ++later) {
        boost::json::array offered;
        QStringList seen;
        for (const boost::json::value &option : m_model.options) {
            bool matches = true;
            for (std::size_t before = 0; before < later && matches; ++before)
                matches = agrees(before, columnValue(option, before));
            const QString value = columnValue(option, later);
            if (matches && !value.isEmpty() && !seen.contains(value)) {
                seen << value;
                offered.push_back(boost::json::string(value.toStdString()));
            }
        }
        m_model.columns[later]->items = std::move(offered);
    }
    m_updating = false;
    if (m_changed)
        m_changed();
}
