/*
 * Keeps a row of dependent columns consistent. The constructor hooks into the selection callbacks
 * of the single- and multiple-choice columns; a change in one leads to an update that rebuilds the
 * items of the columns after it from left to right, drops choices no longer offered, stores all
 * column values as one array on the parent model and then calls the redraw callback. The parent
 * model is held by reference, so it must outlive this object.
 */
#include "core_widgets/fields/widgets/element_connect_columns.h"

#include "core_widgets/fields/builders/element_connect_multi_column.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include <boost/json.hpp>

namespace {

// Compares by the same text conversion that is used for picked items, so both sides are put into
// one form first.
bool offers(const boost::json::array &offered, const QString &text)
{
    return std::any_of(offered.begin(), offered.end(),
                       [&](const boost::json::value &value) { return ValueText::textOf(value) == text; });
}

// Whether a single-choice column shows a choice rather than its placeholder.
bool showsChoice(const SelectFieldModel &select)
{
    if (!select.selectFieldParam || select.selectFieldParam->value.isEmpty())
        return false;
    // A text equal to the column's default counts as the placeholder; with no default, any text
    // that is not empty is a choice.
    return !select.defaultSelectFieldParam || select.selectFieldParam->value != select.defaultSelectFieldParam->value;
}

} // namespace

ElementConnectColumns::ElementConnectColumns(ElementConnectFieldModel &model, bool isCloud,
                                             std::function<void()> changed)
    : m_model(model)
    , m_isCloud(isCloud)
    , m_changed(std::move(changed))
{
    for (std::size_t position = 0; position < m_model.columns.size(); ++position) {
        if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(m_model.columns[position])) {
            // The position is captured by value because the loop goes on counting, and the
            // listener needs the column it was made for.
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
    // The listeners capture this object, while the columns are shared and may live on; a listener
    // left behind would call into a destroyed object.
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
    if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(model)) {
        const QString shown = select->selectFieldParam ? select->selectFieldParam->value : QString();
        // A column showing this text agrees with every option, so it does not narrow the columns
        // after it.
        return shown == value || shown == QLatin1String("Select a Value");
    }
    if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model)) {
        // No selection restricts nothing, while several picks widen the match: an option agrees if
        // any one of them has its text.
        if (multi->selection.empty())
            return true;
        return std::any_of(multi->selection.begin(), multi->selection.end(),
                           [&](const PickerItem &item) { return ValueText::textOf(item.value) == value; });
    }
    return false;
}

boost::json::array ElementConnectColumns::offeredAt(std::size_t column) const
{
    boost::json::array matching;
    // With the options (EU, Paris), (EU, Rome) and (US, Boston) and EU chosen in column 0, column
    // 1 is offered Paris and Rome. Column 0 has nothing before it, so every option matches there.
    for (const boost::json::value &option : m_model.options) {
        bool matches = true;
        for (std::size_t before = 0; before < column && matches; ++before)
            matches = agrees(before, ElementConnectMultiColumn::textAt(option, before));
        if (matches)
            matching.push_back(option);
    }
    return ElementConnectMultiColumn::distinctTexts(matching, column);
}

void ElementConnectColumns::dropStale(std::size_t column, const boost::json::array &offered)
{
    const FieldModelPtr &model = m_model.columns[column];
    if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(model)) {
        // A placeholder is no choice, so it stays even when its text is not among the offered
        // ones.
        if (showsChoice(*select) && !offers(offered, select->selectFieldParam->value))
            select->clearValue();
        return;
    }
    auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model);
    if (!multi)
        return;
    std::vector<PickerItem> kept;
    for (const PickerItem &item : multi->selection) {
        if (offers(offered, ValueText::textOf(item.value)))
            kept.push_back(item);
    }
    // Equal sizes mean nothing was dropped, so the selection and its server value are left
    // untouched.
    if (kept.size() == multi->selection.size())
        return;
    if (kept.empty()) {
        multi->clearValue();
        return;
    }
    multi->selection = std::move(kept);
    // The selection was assigned directly, so the server value has to be written again to match
    // it.
    MultiSelectValueRule::setServerValue(*multi, m_isCloud);
}

void ElementConnectColumns::update(std::size_t position, bool emptied)
{
    // Clearing a later column can fire that column's own listener and lead back here; the flag
    // stops that inner call, and the outer one finishes the work.
    if (m_updating || position >= m_model.columns.size())
        return;
    m_updating = true;
    // After an emptied column, every later choice is cleared before any offer is worked out, so no
    // old choice takes part in the matching. For the last column both loops do nothing, yet the
    // joint value below is still rewritten.
    for (std::size_t later = position + 1; later < m_model.columns.size(); ++later) {
        m_model.columns[later]->items.clear();
        if (emptied)
            m_model.columns[later]->clearValue();
    }
    // Column by column, so that a dropped choice narrows the columns after it too.
    for (std::size_t later = position + 1; later < m_model.columns.size(); ++later) {
        boost::json::array offered = offeredAt(later);
        dropStale(later, offered);
        m_model.columns[later]->items = std::move(offered);
    }
    // The value is taken once the later columns are mended.
    boost::json::array values;
    // A column without a value adds a null, which keeps array positions equal to column positions:
    // if only the first of three has one, the result is that value, null, null.
    for (const FieldModelPtr &column : m_model.columns)
        values.push_back(column->getServerValue().value_or(boost::json::value()));
    m_model.setServerValue(boost::json::value(std::move(values)));
    // Lowered before the callback, so that a change made from within it is handled and not
    // ignored.
    m_updating = false;
    if (m_changed)
        m_changed();
}
