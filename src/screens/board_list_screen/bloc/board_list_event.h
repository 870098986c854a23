#pragma once

#include "model/boards/board_type.h"

#include <QString>

#include <variant>

// Named apart from the project screen's `SelectBoard`, which shares the app's library.
namespace board_list {

/// Loads the site's boards and its recent-boards menu.
struct RequestBoardList
{
    bool operator==(const RequestBoardList &) const = default;
};

/// The search field's whole text.
struct SearchBoardList
{
    QString text;
    bool operator==(const SearchBoardList &) const = default;
};

/// One board type checked or unchecked in the type sheet.
struct FilterBoardsList
{
    model::BoardType type = model::BoardType::kanban;
    bool checked = false;
    bool operator==(const FilterBoardsList &) const = default;
};

/// A board was picked: the search starts again empty.
struct SelectBoard
{
    bool operator==(const SelectBoard &) const = default;
};

using BoardListEvent = std::variant<RequestBoardList, SearchBoardList, FilterBoardsList, SelectBoard>;

} // namespace board_list

using BoardListEvent = board_list::BoardListEvent;
