// The builder's query from the form, and where a result is shown: pushed as
// a page, or beside the form on a large desktop.
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "core/navigation/navigator.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "screens/advance_search_screen/bloc/field_values.h"
#include "screens/issues_list_screen/issue_list_screens.h"

SearchJql::SearchCriteria AdvanceSearchBloc::criteria() const
{
    using FieldValues::valuesOf;
    SearchJql::SearchCriteria criteria;
    criteria.naturalLanguageJql = m_naturalLanguageJql;
    // The cast gives null before the first load as well as for another model type, and the free
    // text then stays unset.
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(m_data.containTextModel.get()))
        criteria.freeText = text->text();
    criteria.projects = valuesOf(m_data.projectField);
    criteria.statuses = valuesOf(m_data.statusField);
    criteria.types = valuesOf(m_data.typeField);
    for (const FieldModelPtr &field : m_data.otherFieldList) {
        SearchJql::ExtraCriterion extra;
        extra.name = FieldValues::jqlNameOf(*field);
        // A field without a kind is treated as text.
        extra.kind = field->fieldType.value_or(FieldType::SearchTextField);
        // Only one of the two is filled: typed for a text field, chosen for a select.
        if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(field.get()))
            extra.typed = text->text();
        else
            extra.chosen = valuesOf(field);
        criteria.extras << extra;
    }
    criteria.assignees = valuesOf(m_data.assigneeField);
    criteria.orderBy = valuesOf(m_data.orderByField);
    criteria.sortOrder = m_sortOrder;
    return criteria;
}

QString AdvanceSearchBloc::getProjectJql()
{
    // The query is also kept in m_jql, which searchIssue opens later. This must therefore run
    // before searchIssue, or an older query would be shown.
    m_jql = SearchJql::build(criteria());
    return m_jql;
}

QString AdvanceSearchBloc::typedKey() const
{
    // Before the first load there is no text model, and the key is empty.
    const auto *text = dynamic_cast<const CreateTextFieldModel *>(m_data.containTextModel.get());
    return text ? SearchJql::keyOf(text->text()) : QString();
}

bool AdvanceSearchBloc::builderHasCriteria() const
{
    // Decides in searchIssue whether a found key opens the list or the issue itself. The
    // contain-text field is left out because it holds the key, while an order-by choice alone is
    // enough to count.
    for (const FieldModelPtr &field : {m_data.projectField, m_data.assigneeField, m_data.typeField,
                                       m_data.statusField, m_data.orderByField}) {
        if (!FieldValues::valuesOf(field).isEmpty())
            return true;
    }
    if (!m_data.otherFields)
        return false;
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(m_data.otherFields.get()))
        return text->hasText();
    return !FieldValues::valuesOf(m_data.otherFields).isEmpty();
}

void AdvanceSearchBloc::emitWith(std::optional<ResultView> resultView, bool searching)
{
    // The current state is copied and only its two common members change, so a loaded state stays
    // loaded with its data. Each state type needs both members for this visitor to compile.
    AdvanceSearchState next = state();
    std::visit(
        [&](auto &current) {
            current.resultView = std::move(resultView);
            current.searching = searching;
        },
        next);
    emit(std::move(next));
}

void AdvanceSearchBloc::setSearching(bool searching)
{
    // The shown result is passed back in, since emitWith would otherwise clear it.
    const auto view = std::visit([](const auto &current) { return current.resultView; }, state());
    emitWith(view, searching);
}

void AdvanceSearchBloc::showBeside(ResultView view)
{
    const bool searching = std::visit([](const auto &current) { return current.searching; }, state());
    // The result is emptied first, so that showing the same view again still produces a change
    // between the two states.
    emitWith(std::nullopt, searching);
    emitWith(std::move(view), searching);
}

void AdvanceSearchBloc::openList(const QString &jql, const QString &title, bool popFirst,
                                 const std::optional<QVariantList> &sharedFiles)
{
    QVariantMap arguments{{QStringLiteral("jql"), jql}, {QStringLiteral("title"), title}};
    // The list hands them to the issue picked from it.
    if (sharedFiles && !sharedFiles->isEmpty())
        arguments.insert(QStringLiteral("sharedFiles"), *sharedFiles);
    // On a large desktop nothing is pushed or popped, so popFirst has no effect there.
    if (m_isDesktopLarge) {
        // Beside the form the result is a pane already: the list alone, not a second pair of panes.
        arguments.insert(QStringLiteral("isAdvancedSearch"), true);
        showBeside({issue_list_screens::screenName, arguments});
        return;
    }
    // The pop has to come before the push, or it would take the new list away as well.
    if (popFirst)
        m_services.navigator.popToRoot();
    m_services.navigator.push(issue_list_screens::listScreenFor(m_services.navigator), arguments);
}
