/*
 * Serves the wide table's cells from one snapshot of rows, lanes, cards and column keys, replaced
 * as a whole by a reset. A cell is resolved in steps: the row's indexes lead to a card, then the
 * column's key leads to that card's field, whose view is built on request. The cell's kind is
 * derived from the same lookup, so kind and content agree.
 */
#include "screens/jira_product_discovery_screen/view/jpd_table_model.h"

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

using jpd_screen_rows::TableRow;

JpdTableModel::JpdTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The rows must have been built from these same lanes and cards, because they refer to them by
// index. Everything is swapped between the begin and end calls, so attached views drop their old
// indexes and never read a half-replaced state.
void JpdTableModel::reset(QList<TableRow> rows, QList<GroupByContainer> lanes, QList<JiraProductDiscoveryCard> cards,
                          QStringList columnKeys, LaneHeading heading)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_lanes = std::move(lanes);
    m_cards = std::move(cards);
    m_columnKeys = std::move(columnKeys);
    m_heading = std::move(heading);
    endResetModel();
}

int JpdTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JpdTableModel::columnCount(const QModelIndex &parent) const
{
    // Lane headings need their column even in a view without fields.
    return parent.isValid() ? 0 : int(std::max<qsizetype>(m_columnKeys.size(), m_lanes.isEmpty() ? 0 : 1));
}

const JiraProductDiscoveryCard *JpdTableModel::cardOf(const TableRow &row) const
{
    if (row.kind != TableRow::Kind::card)
        return nullptr;
    // The lane index is used without a range check, while the card index has one. The returned
    // pointer refers into the model's own lists and holds only until the next reset.
    const QList<JiraProductDiscoveryCard> &cards = row.lane >= 0 ? m_lanes[row.lane].cards : m_cards;
    return row.card >= 0 && row.card < cards.size() ? &cards[row.card] : nullptr;
}

QString JpdTableModel::kindAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QStringLiteral("empty");
    if (m_rows[row].kind == TableRow::Kind::lane)
        return column == 0 ? QStringLiteral("heading") : QStringLiteral("lane");
    // The field view is built just to see whether it is empty, so a field that builds an empty
    // view also counts as "empty".
    return fieldViewAt(row, column).isEmpty() ? QStringLiteral("empty") : QStringLiteral("field");
}

JPDFieldView JpdTableModel::fieldViewAt(int row, int column) const
{
    const JiraProductDiscoveryCard *card = row >= 0 && row < m_rows.size() ? cardOf(m_rows[row]) : nullptr;
    if (!card || column < 0 || column >= m_columnKeys.size())
        return {};
    const JPDFieldWidget *widget = card_values::widgetFor(*card, m_columnKeys[column]);
    return widget ? widget->build() : JPDFieldView{};
}

QVariant JpdTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case KindRole: return kindAt(index.row(), index.column());
    case FieldViewRole: return QVariant::fromValue(fieldViewAt(index.row(), index.column()));
    // A row out of range reads as a default row, giving lane -1, the same as a card outside lanes.
    case LaneRole: return m_rows.value(index.row()).lane;
    case HeadingRole: {
        const TableRow row = m_rows.value(index.row());
        // The callback runs at each request, so the heading shows the state at that moment, not at
        // the reset. Other cells, or an unset callback, give an empty map.
        return row.kind == TableRow::Kind::lane && index.column() == 0 && m_heading ? m_heading(row.lane) : QVariantMap();
    }
    default: return {};
    }
}

QHash<int, QByteArray> JpdTableModel::roleNames() const
{
    return {{KindRole, "kind"}, {FieldViewRole, "fieldView"}, {LaneRole, "lane"}, {HeadingRole, "heading"}};
}
