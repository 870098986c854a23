/*
 * Brings the held lists in line with a new set of rows in place: the leading rows both sets share
 * are updated, then surplus ones are removed or missing ones appended. Lists are matched by
 * position alone, not by name. The drop highlight is held beside the row rather than in it, so
 * show() leaves it as it was on a kept list, and data() turns it into colours when asked.
 */
#include "screens/board_screen/common/board_lists_model.h"

namespace {

const QColor idleBorder = QColor::fromRgba(0xFF2196F3);
const QColor idleFill = QColor::fromRgba(0xC5B9DCEC);
const QColor enteredBorder = QColor::fromRgba(0xFF4CAF50);
const QColor enteredFill = QColor::fromRgba(0xFFC0FFC0);

} // namespace

void BoardListsModel::show(const QList<Row> &rows)
{
    // Both row ranges below are inclusive. With five held and three new rows, kept is 3 and rows 3
    // to 4 go; with three held and five new, rows 3 to 4 are added.
    const int kept = int(std::min(rows.size(), m_rows.size()));
    if (m_rows.size() > rows.size()) {
        beginRemoveRows({}, kept, int(m_rows.size()) - 1);
        // The cards models are deleted later, from the event loop, because delegates may still be
        // bound to them while the rows go.
        for (qsizetype i = kept; i < m_rows.size(); ++i)
            m_rows[i].cards->deleteLater();
        m_rows.resize(kept);
        endRemoveRows();
    }
    for (int i = 0; i < kept; ++i) {
        m_rows[i].row = rows[i];
        m_rows[i].cards->show(rows[i].cards);
    }
    // No roles are named, so views read all of them again. With nothing kept there is no valid
    // last index to report.
    if (kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
    if (rows.size() > kept) {
        beginInsertRows({}, kept, int(rows.size()) - 1);
        for (qsizetype i = kept; i < rows.size(); ++i) {
            // The parent owns the cards model and keeps the QML engine from collecting it once
            // data() has handed it out.
            Held held{rows[i], new BoardCardsModel(this)};
            held.cards->show(rows[i].cards);
            m_rows << held;
        }
        endInsertRows();
    }
}

void BoardListsModel::highlight(int row, bool entered)
{
    // Repeating the current state emits nothing.
    if (row < 0 || row >= m_rows.size() || m_rows[row].entered == entered)
        return;
    m_rows[row].entered = entered;
    Q_EMIT dataChanged(index(row), index(row), {BorderRole, FillRole});
}

BoardCardsModel *BoardListsModel::cardsAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].cards : nullptr;
}

QColor BoardListsModel::borderAt(int row) const
{
    // A row out of range gives an invalid index, hence an empty variant and an invalid colour.
    return data(index(row), BorderRole).value<QColor>();
}

int BoardListsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BoardListsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Held &held = m_rows[index.row()];
    switch (role) {
    case NameRole:
        return held.row.name;
    case CountRole:
        return held.row.count;
    case LayoutRole:
        return held.row.layout;
    case TargetsRole:
        return held.row.targets;
    case CardsRole:
        return QVariant::fromValue<QObject *>(held.cards);
    case MenuRole:
        return held.row.showsMenu;
    case DatesRole:
        return held.row.dates;
    case BorderRole:
        return held.entered ? enteredBorder : idleBorder;
    case FillRole:
        return held.entered ? enteredFill : idleFill;
    case FailureRole:
        return held.row.failure;
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardListsModel::roleNames() const
{
    return {{NameRole, "name"},       {CountRole, "count"}, {LayoutRole, "listLayout"},     {TargetsRole, "targets"},
            {CardsRole, "cards"},     {MenuRole, "showsMenu"}, {DatesRole, "dates"},        {BorderRole, "targetBorderColor"},
            {FillRole, "targetFillColor"}, {FailureRole, "failure"}};
}
