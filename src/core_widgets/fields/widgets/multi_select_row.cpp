/*
 * Shows a multiple choice as chips and changes its selection through the sheet, a chip's removal
 * or a full clear. MultiSelectValueRule prepares the selection at construction and turns it into
 * chips. Removing and clearing follow one order: change the model, report to the form, refresh the
 * row.
 */
#include "core_widgets/fields/widgets/multi_select_row.h"

#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_view_services.h"

MultiSelectRow::MultiSelectRow(std::shared_ptr<MultiSelectFieldModel> model, int index, FieldViewServices &services,
                               QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_multi(std::move(model))
{
    MultiSelectValueRule::start(*m_multi, m_services.fields.session.isCloud());
    refresh();
}

QVariantList MultiSelectRow::chips() const
{
    QVariantList out;
    for (const SelectionChip &chip : MultiSelectValueRule::chips(*m_multi, m_services.fields.session.baseUrl()))
        out << QVariantMap{{QStringLiteral("text"), chip.text}, {QStringLiteral("iconUrl"), chip.iconUrl}};
    return out;
}

void MultiSelectRow::tap()
{
    if (m_multi->onWidgetTap) {
        m_multi->onWidgetTap();
        return;
    }
    if (!m_services.openSheet)
        return;
    FieldSheet sheet = FieldSheets::forMultiSelect(m_multi, m_index, m_services.fields, m_services.sheetForm);
    // The sheet's choice reaches the model and the form; the row then shows it.
    const std::weak_ptr<bool> alive = m_alive;
    // The sheet's original handler is moved into the new one and runs first, so the choice is
    // applied even if the row has gone by then. The row's flag is tested after that call, because
    // only refresh() needs the row.
    sheet.params.onClick = [this, alive, apply = std::move(sheet.params.onClick)](const boost::json::value &chosen) {
        apply(chosen);
        if (const auto living = alive.lock(); living && *living)
            refresh();
    };
    m_services.openSheet(std::move(sheet), true);
}

void MultiSelectRow::removeChip(int index)
{
    // With three chosen items, 0 to 2 pass; -1 and 3 return before the model or the form is
    // touched.
    if (index < 0 || std::size_t(index) >= m_multi->selection.size())
        return;
    MultiSelectValueRule::removeAt(*m_multi, std::size_t(index), m_services.fields.session.isCloud());
    report();
    refresh();
}

void MultiSelectRow::clearAll()
{
    m_multi->clearValue();
    // Emptied before the callback, which therefore receives the empty list.
    m_multi->selection.clear();
    if (m_multi->onSelectionChanged)
        m_multi->onSelectionChanged(m_multi->selection);
    report();
    refresh();
}
