/*
 * Brings the rows in line with a new list in three steps: cut the surplus, compare the rows in
 * common, append the new ones. Every change of m_rows is announced as Qt's model rules ask, so
 * attached views stay in step throughout.
 */
#include "screens/chat_with_ai_screen/chat_bubbles_model.h"

void ChatBubblesModel::setRows(const QList<ChatBubbleRow> &rows)
{
    const qsizetype before = m_rows.size();
    // Messages only come and go at the end, so rows are matched by position.
    if (before > rows.size()) {
        // Both ends are inclusive: going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows({}, int(rows.size()), int(before - 1));
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    // After the cut m_rows is no longer than the new list, so the index is valid in both.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i) == rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
    if (rows.size() > before) {
        beginInsertRows({}, int(before), int(rows.size() - 1));
        m_rows.append(rows.mid(before));
        endInsertRows();
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int ChatBubblesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatBubblesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ChatBubbleRow &row = m_rows.at(index.row());
    switch (role) {
    case TextRole:
        return row.text;
    case IsUserRole:
        return row.isUser;
    case IsLastMessageRole:
        return row.isLastMessage;
    case IsStreamingRole:
        return row.isStreaming;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatBubblesModel::roleNames() const
{
    return {{TextRole, "text"},
            {IsUserRole, "isUser"},
            {IsLastMessageRole, "isLastMessage"},
            {IsStreamingRole, "isStreaming"}};
}
