/*
 * Updates a list model while leaving the rows shared at both ends in place. setRows matches rows
 * by id, swaps the differing middle, then signals rows whose contents changed. Views get the whole
 * row map from data under a single role.
 */
#include "screens/issue_details_screen/view/detail_rows_model.h"

#include <QVariantMap>

namespace {

QString rowId(const QVariant &row)
{
    return row.toMap().value(QStringLiteral("id")).toString();
}

} // namespace

void DetailRowsModel::setRows(const QVariantList &rows)
{
    const qsizetype before = m_rows.size();
    // The rows both lists share at their start and at their end stay; the middle of the
    // old list gives way to the middle of the new one.
    qsizetype head = 0;
    while (head < before && head < rows.size() && rowId(m_rows.at(head)) == rowId(rows.at(head)))
        ++head;
    // Stopping at head keeps a row from counting twice: going from ids a, a to a, head is 1 and
    // tail stays 0.
    qsizetype tail = 0;
    while (tail < before - head && tail < rows.size() - head
           && rowId(m_rows.at(before - 1 - tail)) == rowId(rows.at(rows.size() - 1 - tail)))
        ++tail;
    // From ids a, b, c to a, x, c, head and tail are both 1: row 1 is removed, then x is inserted
    // there.
    if (before - tail > head) {
        beginRemoveRows({}, int(head), int(before - tail - 1));
        m_rows.remove(head, before - tail - head);
        endRemoveRows();
    }
    if (rows.size() - tail > head) {
        beginInsertRows({}, int(head), int(rows.size() - tail - 1));
        for (qsizetype i = head; i < rows.size() - tail; ++i)
            m_rows.insert(i, rows.at(i));
        endInsertRows();
    }
    // Both lists now have the same length and the same id at each place, so only contents can
    // differ.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (m_rows.at(i) == rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
}

int DetailRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DetailRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != FieldRole)
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> DetailRowsModel::roleNames() const
{
    return {{FieldRole, "field"}};
}
