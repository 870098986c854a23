/*
 * Replaces the page's lines by walking the old and the new list side by side and telling views of
 * each run that is removed, inserted or changed. Lines are matched by key, and a match with other
 * content is reported as changed rather than replaced. During the walk the model is a joined list,
 * new lines first and the remaining old ones after, so rowCount and data give valid answers to a
 * view that reads in the middle of it.
 */
#include "screens/projects_list_screen/view/project_rows_model.h"

#include <QSet>

#include <utility>

int ProjectRowsModel::rowCount(const QModelIndex &parent) const
{
    // Outside show, m_old is empty and m_oldFrom is 0, which leaves the size of m_rows.
    return parent.isValid() ? 0 : int(m_rows.size() + m_old.size() - m_oldFrom);
}

const ProjectRow &ProjectRowsModel::rowAt(qsizetype row) const
{
    return row < m_rows.size() ? m_rows.at(row) : m_old.at(m_oldFrom + row - m_rows.size());
}

QVariant ProjectRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProjectRow &row = rowAt(index.row());
    switch (role) {
    case KindRole:
        return row.kind;
    case SectionRole:
        return row.section;
    case RowRole:
        return row.row;
    case TitleRole:
        return row.title;
    case LeadRole:
        return row.lead;
    case AvatarRole:
        return row.avatar;
    case BadgeRole:
        return row.badge;
    case KeyRole:
        return row.key;
    case ProjectKeyRole:
        return row.projectKey;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProjectRowsModel::roleNames() const
{
    return {{KindRole, "kind"},   {SectionRole, "section"}, {RowRole, "row"},     {TitleRole, "title"},
            {LeadRole, "lead"},   {AvatarRole, "avatar"},   {BadgeRole, "badge"}, {KeyRole, "rowKey"},
            {ProjectKeyRole, "projectKey"}};
}

void ProjectRowsModel::show(const QList<ProjectRow> &rows)
{
    QSet<QString> wanted;
    for (const ProjectRow &row : rows)
        wanted.insert(row.key);
    QSet<QString> placed;
    // All lines become old ones and m_oldFrom starts at 0, so the joined list still reads as
    // before.
    m_old = std::exchange(m_rows, {});
    m_rows.reserve(rows.size());
    m_oldFrom = 0;
    const auto oldLeft = [&] { return m_old.size() - m_oldFrom; };
    const auto at = [&] { return int(m_rows.size()); };
    // The old lines that go (or already stand higher up) up to the first that stays.
    const auto removeRun = [&] {
        qsizetype run = 0;
        // A wanted line ends the run unless it was placed already. From A, B to B, A: B is
        // inserted above A, A stays, and the old B is removed at the end, so a line that moves up
        // is a new row.
        while (run < oldLeft() && (!wanted.contains(m_old.at(m_oldFrom + run).key) || placed.contains(m_old.at(m_oldFrom + run).key)))
            ++run;
        if (run == 0)
            return;
        beginRemoveRows({}, at(), at() + int(run) - 1);
        // Moving m_oldFrom is the removal itself, so it has to happen between the begin and end
        // calls.
        m_oldFrom += run;
        endRemoveRows();
    };
    // Lines that stay in place but read differently are reported in runs.
    int changedFrom = -1;
    const auto reportChanged = [&] {
        // With changed lines at 4 and 5 and an equal one next, at() is 6 and the range is 4 to 5.
        // This must run before at() moves past a line that did not change.
        if (changedFrom >= 0)
            Q_EMIT dataChanged(index(changedFrom), index(at() - 1));
        changedFrom = -1;
    };
    qsizetype next = 0;
    while (next < rows.size()) {
        const ProjectRow &row = rows.at(next);
        if (oldLeft() > 0 && m_old.at(m_oldFrom).key != row.key) {
            reportChanged();
            removeRun();
        }
        if (oldLeft() > 0 && m_old.at(m_oldFrom).key == row.key) {
            const bool same = m_old.at(m_oldFrom) == row;
            if (same)
                reportChanged();
            else if (changedFrom < 0)
                changedFrom = at();
            m_rows.append(row);
            ++m_oldFrom;
            placed.insert(row.key);
            ++next;
            continue;
        }
        // New lines, up to the old one that stays next.
        reportChanged();
        qsizetype end = next;
        // The first pass of this loop always succeeds, because a row equal to the next old line
        // was handled above; the inserted range is never empty.
        while (end < rows.size() && (oldLeft() == 0 || rows.at(end).key != m_old.at(m_oldFrom).key))
            ++end;
        beginInsertRows({}, at(), at() + int(end - next) - 1);
        for (; next < end; ++next) {
            m_rows.append(rows.at(next));
            placed.insert(rows.at(next).key);
        }
        endInsertRows();
    }
    reportChanged();
    // The new lines are all placed, so what is left of the old ones goes in a single step.
    if (oldLeft() > 0) {
        beginRemoveRows({}, at(), at() + int(oldLeft()) - 1);
        m_oldFrom = m_old.size();
        endRemoveRows();
    }
    // Cleared together with m_oldFrom, so the row count stays the same without a signal.
    m_old.clear();
    m_oldFrom = 0;
}
