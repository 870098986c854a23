/*
 * Keeps the fields a view can be grouped by and passes the choice on to the component. The sheet
 * works on its own m_chosen, read from groupByField on opening; choosing and clearing change it
 * first, rebuild the rows, announce the change, and only then write groupByField and evaluate.
 * Searching narrows m_shown out of m_offered, and row indexes count in m_shown.
 */
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_bottom_sheet.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"


namespace {

const QStringList ungroupableTypes{
    QStringLiteral("jira.polaris:formula"), QStringLiteral("comment"), QStringLiteral("issuetype"),
    QStringLiteral("project"), QStringLiteral("created"), QStringLiteral("updated"), QStringLiteral("jira.polaris:reactions"),
    QStringLiteral("jira.polaris:votes"), QStringLiteral("jira.polaris:interval"),
    QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield"), QStringLiteral("summary"),
    QStringLiteral("issuekey")};

const QStringList ungroupableClauses{QStringLiteral("Idea archived"), QStringLiteral("Comments"),
                                     QStringLiteral("Delivery progress"), QStringLiteral("Delivery status"),
                                     QStringLiteral("Documents")};

} // namespace

QList<model::jpd_fields::FieldPtr> GroupByBottomSheet::filterFields(const QList<FieldPtr> &projectFields,
                                                                    const FieldPtr &leftOut)
{
    QList<FieldPtr> fields;
    // Null entries drop out first, since the later tests dereference the field. leftOut is
    // compared by content, not by pointer, so an equal field held in another object is left out
    // too.
    for (const FieldPtr &field : projectFields)
        if (field && !(leftOut && *field == *leftOut) && !ungroupableTypes.contains(field->type.value_or(QString()))
            && !jpd_sheets::hasClause(*field, ungroupableClauses))
            fields.append(field);
    return fields;
}

void GroupByBottomSheet::open()
{
    m_chosen = bloc()->groupByField;
    offerAll();
}

// Needs m_chosen to be current, because the chosen field is kept out of the rows. It also undoes a
// search by showing the full sorted list.
void GroupByBottomSheet::offerAll()
{
    m_offered = filterFields(bloc()->projectFields, m_chosen);
    jpd_sheets::sortByName(m_offered);
    m_shown = m_offered;
}

void GroupByBottomSheet::searched()
{
    if (m_search.isEmpty())
        offerAll();
    else
        m_shown = jpd_sheets::searchFieldsFunc(m_offered, m_search);
}

QVariantMap GroupByBottomSheet::chosen() const
{
    return m_chosen && bloc() ? jpd_sheets::fieldRow(*m_chosen) : QVariantMap();
}

QVariantList GroupByBottomSheet::fields() const
{
    return bloc() ? jpd_sheets::fieldRows(m_shown) : QVariantList();
}

void GroupByBottomSheet::choose(int index)
{
    if (!bloc() || index < 0 || index >= m_shown.size())
        return;
    m_search.clear();
    // Taken before offerAll, which replaces m_shown and would make the index point at another
    // field.
    m_chosen = m_shown[index];
    offerAll();
    Q_EMIT changed();
    bloc()->groupByField = m_chosen;
    evaluate();
}

void GroupByBottomSheet::clear()
{
    if (!bloc() || !m_chosen)
        return;
    // Reset before offerAll, so the field just cleared is offered again.
    m_chosen.reset();
    offerAll();
    Q_EMIT changed();
    bloc()->groupByField.reset();
    evaluate();
}
