/*
 * Holds one day's cards as a flat list for QML and tells the views as little as needed when they
 * change. setCards compares the new list with the old one and chooses between silence, single row
 * updates and a full reset.
 */
#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"

TempoCardModel::TempoCardModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TempoCardModel::setCards(const QList<TempoCard> &cards)
{
    // Equal lists send no signal, so the board can set every day's cards at each redraw, as it
    // does while a card is dragged.
    if (cards == m_cards)
        return;
    const bool sameCount = cards.size() == m_cards.size();
    if (sameCount) {
        // A changed row is redrawn in place, so a list keeps its scroll position.
        for (qsizetype row = 0; row < cards.size(); ++row) {
            if (cards[row] == m_cards[row])
                continue;
            m_cards[row] = cards[row];
            // No roles are named, which tells the view that any of them may have changed. With 3
            // cards before and after and one different, just that row is announced.
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
        }
        return;
    }
    // A different number of cards resets the whole list, even if one card was added. m_cards may
    // change only between these two calls, and countChanged follows so that bindings read the new
    // size.
    beginResetModel();
    m_cards = cards;
    endResetModel();
    Q_EMIT countChanged();
}

int TempoCardModel::worklogCount() const
{
    return int(std::count_if(m_cards.cbegin(), m_cards.cend(),
                             [](const TempoCard &card) { return card.kind == TempoCard::Kind::Worklog; }));
}

int TempoCardModel::rowCount(const QModelIndex &parent) const
{
    // Items have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant TempoCardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cards.size())
        return {};
    const TempoCard &card = m_cards.at(index.row());
    switch (role) {
    case KindRole: return card.kind == TempoCard::Kind::Worklog ? QStringLiteral("worklog") : QStringLiteral("plan");
    case ItemIdRole: return card.itemId;
    case TitleRole: return card.title;
    case KeyRole: return card.key;
    case ListKeyRole: return card.listKey;
    case DescriptionRole: return card.description;
    case TimeRole: return card.time;
    case IconUrlRole: return card.iconUrl;
    case TimeRangeRole: return card.timeRange;
    case IssuePlanRole: return card.issuePlan;
    default: return {};
    }
}

QHash<int, QByteArray> TempoCardModel::roleNames() const
{
    // These are the names delegates use. A new role needs an entry here and a case in data.
    return {{KindRole, "kind"},           {ItemIdRole, "itemId"},   {TitleRole, "title"},
            {KeyRole, "cardKey"},         {ListKeyRole, "listKey"}, {DescriptionRole, "description"},
            {TimeRole, "time"},           {IconUrlRole, "iconUrl"}, {TimeRangeRole, "timeRange"},
            {IssuePlanRole, "issuePlan"}};
}
