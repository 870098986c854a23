/*
 * Decides which boards are shown: a board has to pass both the type filter and the name search,
 * and the order of the input is kept. withTypes comes before the filtering of recent boards, since
 * passesType reads the type it gives them.
 */
#include "screens/board_list_screen/bloc/board_list_filter.h"

#include <algorithm>

namespace board_list_filter {

using model::BoardType;

BoardTypeFilter initialFilter()
{
    // The order counts: the type sheet names a type by its place in this list.
    return {{BoardType::kanban, true}, {BoardType::scrum, true}};
}

bool passesType(const BoardTypeFilter &filter, BoardType type)
{
    const auto found = std::find_if(filter.begin(), filter.end(), [type](const auto &entry) { return entry.first == type; });
    return found != filter.end() && found->second;
}

bool passesType(const BoardTypeFilter &filter, const model::FavoritBoardItem &recent)
{
    return passesType(filter, recent.boardType.value_or(BoardType::kanban));
}

bool passesSearch(const std::optional<QString> &name, const QString &search)
{
    // "Team Sprint" passes for "SPR". A board without a name passes just the empty search.
    return search.isEmpty() || name.value_or(QString()).toLower().contains(search.toLower());
}

QList<model::board_list::Views> boards(const QList<model::board_list::Views> &all, const BoardTypeFilter &filter,
                                       const QString &search)
{
    QList<model::board_list::Views> shown;
    for (const model::board_list::Views &board : all) {
        if (passesType(filter, board.boardType()) && passesSearch(board.name, search))
            shown.append(board);
    }
    return shown;
}

QList<model::FavoritBoardItem> recentBoards(const QList<model::FavoritBoardItem> &all, const BoardTypeFilter &filter,
                                            const QString &search)
{
    QList<model::FavoritBoardItem> shown;
    for (const model::FavoritBoardItem &recent : all) {
        if (passesType(filter, recent) && passesSearch(recent.label, search))
            shown.append(recent);
    }
    return shown;
}

QList<model::FavoritBoardItem> withTypes(QList<model::FavoritBoardItem> recent, const QList<model::board_list::Views> &boards)
{
    for (model::FavoritBoardItem &item : recent) {
        // Names are compared exactly, upper and lower case included, unlike in the search. A
        // recent board without a label matches the first board without a name, as two empty
        // optionals are equal.
        const auto named = std::find_if(boards.begin(), boards.end(),
                                        [&item](const model::board_list::Views &board) { return board.name == item.label; });
        item = item.copyWith(named == boards.end() ? BoardType::kanban : named->boardType());
    }
    return recent;
}

} // namespace board_list_filter
