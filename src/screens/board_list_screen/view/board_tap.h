#pragma once

#include "local_data/records/recently_viewed.h"
#include "model/boards/board.h"
#include "model/boards/board_list_view.h"
#include "model/boards/favorit_board_item.h"
#include "screens/home_screen/home_page.h"

#include <optional>

/// What picking a board of the board list opens and records.
namespace board_tap {

/// The board of a row of All Boards: its id, its name, "scrum" when it has sprints, else "kanban".
/// None without an id.
std::optional<model::Board> boardOf(const model::board_list::Views &view);
/// The board of a Recently Viewed row: its numeric id, its label, its type. None when the
/// menu's id is not a number: such a row opens nothing.
std::optional<model::Board> boardOf(const model::FavoritBoardItem &recent);

/// The recently viewed row of a picked board.
RecentlyViewed viewedItemFor(const model::Board &board, qint64 userId, qint64 nowMs);

/// The active board screen as the Home page.
HomePage pageFor(const model::Board &board);

/// Whether the board's type is "scrum".
bool isScrum(const model::Board &board);

} // namespace board_tap
