/*
 * Turns a complete new list into few model changes: at most one block removed, one block inserted,
 * then single rows updated. Rows are matched by their "key" entry alone, and differences in
 * content are left to the last step. That step relies on the first two having brought both lists
 * to the same length and key order.
 */
#include "screens/issues_list_screen/view/issue_cards_model.h"

#include "core/bloc/release_off_thread.h"

namespace {

// Marks the loader row among the cards; an issue key starts with a letter and cannot equal it.
const QString kLoaderKey = QStringLiteral("#loader");

QString rowKey(const QVariantMap &row)
{
    return row.value(QStringLiteral("key")).toString();
}

} // namespace

void IssueCardsModel::setRows(const QList<QVariantMap> &cards, bool withLoader)
{
    QList<QVariantMap> rows = cards;
    if (withLoader)
        rows.append(QVariantMap{{QStringLiteral("key"), kLoaderKey}});
    const qsizetype before = m_rows.size();
    // The rows both lists share at their start and at their end stay; the
    // middle of the old list gives way to the middle of the new one.
    qsizetype head = 0;
    // From A B C D to A X D, head and tail are both 1: rows 1 to 2 go and X comes in at 1.
    while (head < before && head < rows.size() && rowKey(m_rows.at(head)) == rowKey(rows.at(head)))
        ++head;
    qsizetype tail = 0;
    // Taking head off both limits keeps a row from counting at both ends. From A to A A, head is 1
    // and tail stays 0, so one row is inserted at 1.
    while (tail < before - head && tail < rows.size() - head
           && rowKey(m_rows.at(before - 1 - tail)) == rowKey(rows.at(rows.size() - 1 - tail)))
        ++tail;
    if (before - tail > head) {
        beginRemoveRows({}, int(head), int(before - tail - 1));
        // A new list's thousand removed cards take a frame to free: a worker frees them.
        QList<QVariantMap> removed = m_rows.mid(head, before - tail - head);
        m_rows.remove(head, before - tail - head);
        endRemoveRows();
        releaseOffThread(std::move(removed));
    }
    if (rows.size() - tail > head) {
        // The range is inclusive and must match the rows inserted before endInsertRows, or
        // attached views lose track.
        beginInsertRows({}, int(head), int(rows.size() - tail - 1));
        for (qsizetype i = head; i < rows.size() - tail; ++i)
            m_rows.insert(i, rows.at(i));
        endInsertRows();
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Catches rows that kept their key but changed otherwise, such as a card whose highlight
        // moved.
        if (m_rows.at(i) == rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int IssueCardsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IssueCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap &row = m_rows.at(index.row());
    if (role == IsLoaderRole)
        return rowKey(row) == kLoaderKey;
    if (role == CardRole)
        return row;
    return {};
}

QHash<int, QByteArray> IssueCardsModel::roleNames() const
{
    return {{CardRole, "card"}, {IsLoaderRole, "isLoader"}};
}
