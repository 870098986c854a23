/*
 * Turns a new tab list into single-row removals and insertions, so that the bodies that stay are
 * not rebuilt. The first pass of show drops rows with no counterpart in the new list, the second
 * walks that list and puts in what is absent, and sameBody decides for both. A stored descriptor
 * holds a screen name and arguments rather than a view, which data gets from m_resolve at the time
 * a role is read.
 */
#include "screens/project_mode_view_screen/view/project_tab_bodies.h"

#include <algorithm>

namespace {

// Arguments and collapsesHeader are not compared: a tab that differs only in these keeps its row.
bool sameBody(const project_tabs::TabDescriptor &a, const project_tabs::TabDescriptor &b)
{
    return a.screen == b.screen && a.identity == b.identity;
}

} // namespace

ProjectTabBodies::ProjectTabBodies(Resolve resolve, QObject *parent)
    : QAbstractListModel(parent)
    , m_resolve(std::move(resolve))
{
}

void ProjectTabBodies::show(const QList<project_tabs::TabDescriptor> &tabs)
{
    // Bodies that are no longer shown go first; the ones that stay keep their order.
    for (qsizetype row = m_tabs.size() - 1; row >= 0; --row) {
        // Going from the last row to the first keeps the row numbers still to be visited valid
        // after a removal.
        const auto &old = m_tabs.at(row);
        if (std::none_of(tabs.begin(), tabs.end(), [&](const auto &tab) { return sameBody(tab, old); })) {
            beginRemoveRows({}, int(row), int(row));
            m_tabs.removeAt(row);
            endRemoveRows();
        }
    }
    for (qsizetype row = 0; row < tabs.size(); ++row) {
        if (row < m_tabs.size() && sameBody(m_tabs.at(row), tabs.at(row))) {
            // The kept row takes the new descriptor without a dataChanged, so its delegate stays
            // as built, while a later read through data uses the new arguments.
            m_tabs[row] = tabs.at(row);
            continue;
        }
        // From A, B, C to A, D, C: B has gone by now, row 1 holds C, so D is inserted there and C
        // matches at row 2.
        beginInsertRows({}, int(row), int(row));
        m_tabs.insert(row, tabs.at(row));
        endInsertRows();
    }
}

int ProjectTabBodies::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tabs.size());
}

QVariant ProjectTabBodies::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tabs.size())
        return {};
    const auto &tab = m_tabs.at(index.row());
    switch (role) {
    case SourceRole: return m_resolve(tab.screen, tab.arguments).first;
    case PropertiesRole: return m_resolve(tab.screen, tab.arguments).second;
    case IdentityRole: return tab.identity;
    case CollapsesHeaderRole: return tab.collapsesHeader;
    case ScreenRole: return tab.screen;
    default: return {};
    }
}

QHash<int, QByteArray> ProjectTabBodies::roleNames() const
{
    return {{SourceRole, "source"},
            {PropertiesRole, "properties"},
            {IdentityRole, "identity"},
            {CollapsesHeaderRole, "collapsesHeader"},
            {ScreenRole, "screen"}};
}
