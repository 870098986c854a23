/*
 * Builds one child row for each sub-model a composite field supplies and makes the rows again when
 * a sub-field changes. Each constructor creates its state object, stores in m_subModels a function
 * that lists the current sub-models, and ends with buildParts(), which calls that function. A
 * change comes back through the callback given to the state object: it reports to the form and,
 * except for linked issues, rebuilds the rows.
 */
#include "core_widgets/fields/widgets/group_row.h"

#include "core_widgets/fields/configs/cascade_field_state.h"
#include "core_widgets/fields/configs/linked_issue_field_state.h"
#include "core_widgets/fields/configs/multi_level_cascade_state.h"
#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"
#include "core_widgets/fields/widgets/element_connect_columns.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/field_view_services.h"

#include <utility>

GroupRow::GroupRow(std::shared_ptr<CascadeFieldModel> model, int index, FieldViewServices &services, QObject *parent)
    : FieldRow(model, index, services, parent)
{
    m_cascade = std::make_unique<CascadeFieldState>(*model, services.fields.session, [this] { subFieldChanged(); });
    // The state is built before buildParts() runs, because the parent and child models are read
    // from it and not from the field's own model.
    m_cascade->build();
    // Kept as a function and not as a list, so each rebuild sees the models the state holds at
    // that moment.
    m_subModels = [this] { return FieldModels{m_cascade->parent, m_cascade->child}; };
    buildParts();
}

GroupRow::GroupRow(std::shared_ptr<MultiLevelCascadeFieldModel> model, int index, FieldViewServices &services,
                   QObject *parent)
    : FieldRow(model, index, services, parent)
{
    m_levels = std::make_unique<MultiLevelCascadeState>(*model, services.fields.session, [this] { subFieldChanged(); });
    // Only the levels that are selects are drawn.
    m_subModels = [levels = model.get()] { return FieldModels(levels->levels.begin(), levels->levels.end()); };
    buildParts();
}

GroupRow::GroupRow(std::shared_ptr<LinkedIssueFieldModel> model, int index, FieldViewServices &services,
                   QObject *parent)
    : FieldRow(model, index, services, parent)
{
    // Each part's view draws its own change; the form only hears of the new value.
    m_links = std::make_unique<LinkedIssueFieldState>(*model, [this] { report(); });
    m_subModels = [links = model.get()] { return FieldModels{links->linkTypeModel, links->issuesModel}; };
    buildParts();
}

GroupRow::GroupRow(std::shared_ptr<ElementConnectFieldModel> model, int index, FieldViewServices &services,
                   QObject *parent)
    : FieldRow(model, index, services, parent)
{
    m_columns = std::make_unique<ElementConnectColumns>(*model, services.fields.session.isCloud(),
                                                        [this] { subFieldChanged(); });
    m_subModels = [columns = model.get()] { return columns->columns; };
    buildParts();
}

// Defined here because the header only forward-declares the state classes, and unique_ptr needs
// the complete types to delete them.
GroupRow::~GroupRow() = default;

QList<QObject *> GroupRow::parts() const
{
    QList<QObject *> out;
    for (FieldRow *row : m_parts)
        out << row;
    return out;
}

FieldRow *GroupRow::part(int position) const
{
    return position >= 0 && position < m_parts.size() ? m_parts[position] : nullptr;
}

void GroupRow::subFieldChanged()
{
    report();
    buildParts();
}

void GroupRow::buildParts()
{
    // The old rows are set aside first, so the list holds only new rows when partsChanged is
    // emitted. Null sub-models get no row, which shifts positions: with a null first model and a
    // set second one, the second becomes part 0.
    const QList<FieldRow *> old = std::exchange(m_parts, {});
    for (const FieldModelPtr &model : m_subModels()) {
        if (model)
            m_parts << FieldFormView::rowFor(model, m_index, m_services, this);
    }
    Q_EMIT partsChanged();
    // A change comes from inside a sub-field's own call, and the views QML let go of read their
    // rows until they go: the old rows go after both.
    for (FieldRow *row : old)
        row->deleteLater();
}
