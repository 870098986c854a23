#pragma once

#include "model/boards/board_list_view.h"
#include "model/boards/favorit_board_item.h"

#include <QList>

#include <utility>
#include <variant>

/// Which board types are shown, in the type sheet's order (kanban, scrum).
using BoardTypeFilter = QList<std::pair<model::BoardType, bool>>;

/// The first state, and while the lists are loaded or filtered.
struct BoardListInitial
{
    bool operator==(const BoardListInitial &) const = default;
};

/// The boards and recent boards that pass the search and the type filter, with the filter.
struct BoardListLoaded
{
    QList<model::board_list::Views> boards;
    QList<model::FavoritBoardItem> recentBoards;
    BoardTypeFilter filter;

    bool operator==(const BoardListLoaded &) const = default;
};

using BoardListState = std::variant<BoardListInitial, BoardListLoaded>;
