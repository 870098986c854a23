#include "screens/projects_list_screen/view/project_rows_model.h"

#include <QSet>

int ProjectRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProjectRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ProjectRow &row = m_rows.at(index.row());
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
    const auto goes = [&](const ProjectRow &line) { return !wanted.contains(line.key) || placed.contains(line.key); };
    // Removes the lines from `from` on that go, up to the first that stays.
    const auto removeRun = [&](int from) {
        int to = from;
        while (to < m_rows.size() && goes(m_rows.at(to)))
            ++to;
        if (to == from)
            return;
        beginRemoveRows({}, from, to - 1);
        m_rows.remove(from, to - from);
        endRemoveRows();
    };
    int at = 0;
    for (const ProjectRow &row : rows) {
        // Lines that went, or that already stand higher up, make way.
        if (at < m_rows.size() && m_rows.at(at).key != row.key)
            removeRun(at);
        if (at < m_rows.size() && m_rows.at(at).key == row.key) {
            if (!(m_rows.at(at) == row)) {
                m_rows[at] = row;
                Q_EMIT dataChanged(index(at), index(at));
            }
        } else {
            beginInsertRows({}, at, at);
            m_rows.insert(at, row);
            endInsertRows();
        }
        placed.insert(row.key);
        ++at;
    }
    if (at < m_rows.size()) {
        beginRemoveRows({}, at, int(m_rows.size()) - 1);
        m_rows.remove(at, m_rows.size() - at);
        endRemoveRows();
    }
}
