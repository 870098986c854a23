/*
 * Holds the rows of one card list and picks the gentlest update for the view: a reset when the
 * issues differ, a data change when only their presentation does.
 */
#include "screens/board_screen/common/board_cards_model.h"

namespace {

bool sameIssues(const QList<BoardCardsModel::Row> &a, const QList<BoardCardsModel::Row> &b)
{
    if (a.size() != b.size())
        return false;
    // Order counts, so A, B against B, A differs. A null issue on either side also counts as a
    // difference and leads to a reset.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a[i].issue || !b[i].issue || !(*a[i].issue == *b[i].issue))
            return false;
    return true;
}

} // namespace

void BoardCardsModel::show(QList<Row> rows)
{
    if (!sameIssues(m_rows, rows)) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    m_rows = std::move(rows);
    // The row count is unchanged here, so the range covers all rows. An empty list has no last row
    // to name.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

model::IssuePtr BoardCardsModel::issueAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].issue : nullptr;
}

int BoardCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BoardCardsModel::data(const QModelIndex &index, int role) const
{
    // Also rejects rows past the end, which keeps the access to m_rows in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case CardRole:
        return row.card;
    case KeyRole:
        return row.card.value(QStringLiteral("key"));
    case DraggedRole:
        return row.dragged;
    case SlotRole:
        return row.slot;
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardCardsModel::roleNames() const
{
    return {{CardRole, "card"}, {KeyRole, "issueKey"}, {DraggedRole, "isDragged"}, {SlotRole, "hasSlot"}};
}
