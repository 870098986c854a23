/*
 * Backs the sort sheet with two lists of shared field records: what may still be added, and the
 * part of it the search leaves visible. A change writes the component's `sortFields`, rebuilds the
 * offered list when a sorter came or went, emits `changed` so the rows are read again, and then
 * calls `evaluate`. The index given to `add` counts in the visible list, those given to `flip` and
 * `remove` in `sortFields`; one out of range changes nothing.
 */
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_bottom_sheet.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"


namespace {

// These types are barred from the first pass of `filterFields` only: a field of such a type that
// has a counted clause is still offered by the second pass.
const QStringList unsortableTypes{
    QStringLiteral("jira.polaris:votes"), QStringLiteral("jira.polaris:formula"), QStringLiteral("jira.polaris:reactions"),
    QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:url"), QStringLiteral("issuetype"),
    QStringLiteral("issuekey"), QStringLiteral("comment"), QStringLiteral("summary"), QStringLiteral("project"),
    QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield")};

const QStringList countedClauses{QStringLiteral("Insights"), QStringLiteral("Comments"), QStringLiteral("Documents")};

} // namespace

QList<model::jpd_fields::FieldPtr> SortBottomSheet::filterFields(const QList<FieldPtr> &projectFields,
                                                                 const QList<FieldPtr> &sorters)
{
    QList<FieldPtr> offered;
    for (const FieldPtr &field : projectFields)
        if (field && !jpd_sheets::holds(sorters, field) && !jpd_sheets::hasClause(*field, {QStringLiteral("Comments")})
            && !unsortableTypes.contains(field->type.value_or(QString())))
            offered.append(field);
    // The counts sort too, whatever their type; each is offered once, and not again as a sorter.
    for (const FieldPtr &field : projectFields)
        if (field && jpd_sheets::hasClause(*field, countedClauses) && !jpd_sheets::holds(offered, field) && !jpd_sheets::holds(sorters, field))
            offered.append(field);
    jpd_sheets::sortByName(offered);
    return offered;
}

void SortBottomSheet::open()
{
    offerAll();
}

void SortBottomSheet::offerAll()
{
    m_offered = filterFields(bloc()->projectFields, bloc()->sortFields);
    m_shown = m_offered;
}

// The search narrows `m_offered`, not the rows shown before, so shortening the text brings fields
// back.
void SortBottomSheet::searched()
{
    if (m_search.isEmpty())
        offerAll();
    else
        m_shown = jpd_sheets::searchFieldsFunc(m_offered, m_search);
}

QVariantList SortBottomSheet::sorters() const
{
    QVariantList rows;
    if (!bloc())
        return rows;
    for (const FieldPtr &field : bloc()->sortFields) {
        QVariantMap row = jpd_sheets::fieldRow(*field);
        row[QStringLiteral("ascending")] = field->isAscending == true;
        row[QStringLiteral("title")] = rows.isEmpty() ? text(QStringLiteral("sortBy"), QStringLiteral("Sort by"))
                                                      : text(QStringLiteral("thenBy"), QStringLiteral("then by"));
        rows.append(row);
    }
    return rows;
}

QVariantList SortBottomSheet::fields() const
{
    return bloc() ? jpd_sheets::fieldRows(m_shown) : QVariantList();
}

void SortBottomSheet::add(int index)
{
    if (!bloc() || index < 0 || index >= m_shown.size())
        return;
    // The pointer is copied because `offerAll` replaces `m_shown`. The direction is set on the
    // shared record, so one left from an earlier use does not return.
    const FieldPtr field = m_shown[index];
    m_search.clear();
    field->isAscending = true;
    bloc()->sortFields.append(field);
    offerAll();
    Q_EMIT changed();
    evaluate();
}

void SortBottomSheet::flip(int index)
{
    if (!bloc() || index < 0 || index >= bloc()->sortFields.size())
        return;
    const FieldPtr &field = bloc()->sortFields[index];
    // An unset direction counts as descending, so the first flip makes it ascending.
    field->isAscending = !(field->isAscending == true);
    Q_EMIT changed();
    evaluate();
}

void SortBottomSheet::remove(int index)
{
    if (!bloc() || index < 0 || index >= bloc()->sortFields.size())
        return;
    bloc()->sortFields.removeAt(index);
    // The search keeps its text, but every offered field shows.
    offerAll();
    Q_EMIT changed();
    evaluate();
}

void SortBottomSheet::clearAll()
{
    if (!bloc())
        return;
    // Only the list is emptied: the field records keep their directions until `add` sets them
    // again.
    bloc()->sortFields.clear();
    offerAll();
    Q_EMIT changed();
    evaluate();
}
