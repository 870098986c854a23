/*
 * Moves fields between the ones a view shows and the project's others, and reorders the shown
 * ones. The lists share their field objects: a switch flips isInView on the object, and
 * updateFields() then sorts the lists by that flag and passes the result to the component. The
 * shown lists are what row numbers refer to; they are narrowed by the search and may lag behind
 * the real lists while one stands.
 */
#include "screens/jira_product_discovery_screen/bloc/fields_bloc/fields_bottom_sheet.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;

namespace {

// Compares the fields themselves, not the pointers, so both lists must hold non-null entries.
// Returns -1 when the field is absent.
qsizetype indexByKey(const QList<model::jpd_fields::FieldPtr> &list, const model::jpd_fields::FieldPtr &field)
{
    for (qsizetype n = 0; n < list.size(); ++n)
        if (*list[n] == *field)
            return n;
    return -1;
}

} // namespace

bool FieldsBottomSheet::comingSoon(const model::jpd_fields::JiraProductDiscoveryField &field)
{
    return field.kind() == Kind::formula
           && !jpd_sheets::hasClause(field, {QStringLiteral("Comments"), QStringLiteral("Insights"), QStringLiteral("Delivery progress"),
                                 QStringLiteral("Delivery status")});
}

void FieldsBottomSheet::onReorderMethod(int from, int to, QList<FieldPtr> &viewList, QList<FieldPtr> &shownViewList,
                                        const QString &search)
{
    // Row 0 is ruled out at both ends. `to` may equal the size, which means a drop below the last
    // row.
    if (from <= 0 || to <= 0 || from >= shownViewList.size() || to > shownViewList.size())
        return;
    // Taking the row out moves those after it up by one. With A, B, C, D, a move from 1 to 3
    // becomes a move to 2 and gives A, C, B, D.
    if (from < to)
        --to;
    // Found by key: two fields may share a name.
    const qsizetype taken = indexByKey(viewList, shownViewList[from]);
    const qsizetype target = indexByKey(viewList, shownViewList[to]);
    // A row switched off during a search is still shown but no longer in the view list, so it has
    // no place to move from or to.
    if (taken < 0 || target < 0)
        return;
    viewList.move(taken, target);
    shownViewList = jpd_sheets::searchFieldsFunc(viewList, search);
}

void FieldsBottomSheet::updateFields(JiraProductDiscoveryBloc &component, QList<FieldPtr> &available,
                                     QList<FieldPtr> &viewList)
{
    // Collected before the removal below, which would lose them. With view A, B, C and B switched
    // off, and available D, E with D switched on, the view becomes A, C, D and the available
    // fields B, E.
    QList<FieldPtr> switchedOff;
    for (const FieldPtr &field : viewList)
        if (!field->isInView)
            switchedOff.append(field);
    viewList.removeIf([](const FieldPtr &field) { return !field->isInView; });
    for (const FieldPtr &field : available)
        if (field->isInView)
            viewList.append(field);
    available.removeIf([](const FieldPtr &field) { return field->isInView; });
    available = switchedOff + available;

    QList<model::jpd_views::PolarisField> entries;
    for (const FieldPtr &field : viewList) {
        model::jpd_views::PolarisField entry;
        entry.typeName = QStringLiteral("PolarisJiraField");
        entry.id = field->key;
        entries.append(entry);
    }
    if (component.currentView)
        component.currentView->fields = entries;
    // Built as a new list because the loop still reads the component's old one. Fields the view
    // holds are skipped there, so none is listed twice.
    QList<FieldPtr> projectFields = viewList;
    for (const FieldPtr &field : component.projectFields)
        if (!jpd_sheets::holds(viewList, field))
            projectFields.append(field);
    // apply() passes this very list as viewList, so there the assignment changes nothing; it
    // matters for callers that pass their own.
    component.viewFields = viewList;
    component.projectFields = projectFields;
    component.rebuildCards();
    component.add(jpd::FilterFieldsJiraProductDiscovery{});
}

// The issue type, the project and the archived field are never offered, nor is a field the view
// already has.
void FieldsBottomSheet::open()
{
    JiraProductDiscoveryBloc &component = *bloc();
    m_available.clear();
    for (const FieldPtr &field : component.projectFields)
        if (field && !jpd_sheets::holds(component.viewFields, field) && field->key != u"issuetype" && field->key != u"project"
            && !(component.archivedField && *field == *component.archivedField))
            m_available.append(field);
    m_shownView = component.viewFields;
    m_shownAvailable = m_available;
}

// Reads the real lists afresh, so rows that kept their place during the former search now move to
// where they belong.
void FieldsBottomSheet::searched()
{
    m_shownView = jpd_sheets::searchFieldsFunc(bloc()->viewFields, m_search);
    m_shownAvailable = jpd_sheets::searchFieldsFunc(m_available, m_search);
}

QVariantMap FieldsBottomSheet::row(const FieldPtr &field) const
{
    QVariantMap shown = jpd_sheets::fieldRow(*field);
    const bool soon = comingSoon(*field);
    shown[QStringLiteral("label")] = field->name.value_or(QString()) + QLatin1Char(' ') +
                                     (soon ? QLatin1Char('(') + text(QStringLiteral("comingSoon"), QStringLiteral("coming soon")) +
                                                 QLatin1Char(')')
                                           : QString());
    shown[QStringLiteral("selected")] = field->isInView;
    shown[QStringLiteral("comingSoon")] = soon;
    return shown;
}

QVariantList FieldsBottomSheet::viewRows() const
{
    QVariantList rows;
    if (!bloc())
        return rows;
    for (const FieldPtr &field : m_shownView) {
        QVariantMap shown = row(field);
        shown[QStringLiteral("locked")] = locked(field);
        rows.append(shown);
    }
    return rows;
}

QVariantList FieldsBottomSheet::availableRows() const
{
    QVariantList rows;
    if (bloc())
        for (const FieldPtr &field : m_shownAvailable)
            rows.append(row(field));
    return rows;
}

// The real lists change at once, the shown ones only without a search.
void FieldsBottomSheet::apply()
{
    updateFields(*bloc(), m_available, bloc()->viewFields);
    // While a search stands, a switched row keeps its place and shows its new state.
    if (m_search.isEmpty()) {
        m_shownView = bloc()->viewFields;
        m_shownAvailable = m_available;
    }
    Q_EMIT changed();
}

// Needs a live component; callers test for it first.
bool FieldsBottomSheet::locked(const FieldPtr &field) const
{
    // The view's first field, also while a search shows other rows above it.
    return !bloc()->viewFields.isEmpty() && *bloc()->viewFields.first() == *field;
}

// A field switched off and on again returns to the end of the view, not to its old place, because
// it passed through the available list.
void FieldsBottomSheet::toggleView(int row)
{
    if (!bloc() || row < 0 || row >= m_shownView.size() || locked(m_shownView[row]))
        return;
    m_shownView[row]->isInView = !m_shownView[row]->isInView;
    apply();
}

// A "coming soon" field cannot be switched on from here.
void FieldsBottomSheet::toggleAvailable(int row)
{
    if (!bloc() || row < 0 || row >= m_shownAvailable.size() || comingSoon(*m_shownAvailable[row]))
        return;
    m_shownAvailable[row]->isInView = !m_shownAvailable[row]->isInView;
    apply();
}

void FieldsBottomSheet::move(int from, int to)
{
    if (!bloc())
        return;
    QList<FieldPtr> &viewList = bloc()->viewFields;
    // Compared afterwards to learn whether the drag changed anything, since onReorderMethod()
    // returns nothing.
    const QList<FieldPtr> before = viewList;
    onReorderMethod(from, to, viewList, m_shownView, m_search);
    // An unchanged order spares the component the update, but the signal still goes out so that
    // the rows are read again after the drag.
    if (viewList != before)
        apply();
    else
        Q_EMIT changed();
}
