/*
 * Gives QML the board's day columns as a flat list model, with one card model per column.
 * setColumns compares old and new by position: an equal number of columns is updated row by row, a
 * different number resets the model. m_cards is kept as long as m_columns, which data relies on
 * when it looks up a row's cards.
 */
#include "screens/tempo_time_sheets_screen/board_view/tempo_board_columns.h"

#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"

TempoBoardColumns::TempoBoardColumns(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TempoBoardColumns::setColumns(const QList<TempoBoardColumn> &columns)
{
    if (columns.size() == m_columns.size()) {
        for (qsizetype row = 0; row < columns.size(); ++row) {
            if (columns[row] == m_columns[row])
                continue;
            m_columns[row] = columns[row];
            // Only rows that differ are announced, and their card models stay the same objects.
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
        }
        return;
    }
    beginResetModel();
    m_columns = columns;
    // Card models stay with their position: going from 7 columns to 5 keeps the first five and
    // drops the last two. deleteLater puts off the deletion to the event loop, so a dropped model
    // is not destroyed in the middle of the reset.
    while (m_cards.size() < m_columns.size())
        m_cards.append(new TempoCardModel(this));
    while (m_cards.size() > m_columns.size())
        m_cards.takeLast()->deleteLater();
    endResetModel();
    Q_EMIT countChanged();
}

TempoCardModel *TempoBoardColumns::cardsAt(int column) const
{
    return column >= 0 && column < m_cards.size() ? m_cards.at(column) : nullptr;
}

int TempoBoardColumns::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows only under the invalid root index.
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TempoBoardColumns::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_columns.size())
        return {};
    const TempoBoardColumn &column = m_columns.at(index.row());
    switch (role) {
    case DayRole: return column.day;
    case DateRole: return column.date;
    case TotalsRole: return column.totals;
    case ProgressRole: return column.progress;
    case HolidayRole: return column.holiday;
    case TintRole: return column.tint;
    case CardsRole: return QVariant::fromValue(static_cast<QObject *>(m_cards.at(index.row())));
    default: return {};
    }
}

QHash<int, QByteArray> TempoBoardColumns::roleNames() const
{
    return {{DayRole, "day"},         {DateRole, "date"}, {TotalsRole, "totals"}, {ProgressRole, "progress"},
            {HolidayRole, "holiday"}, {TintRole, "tint"}, {CardsRole, "cards"}};
}
