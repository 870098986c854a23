#pragma once

#include "screens/board_list_screen/bloc/board_list_state.h"

#include <QString>

/// The board list's rules: the type and search tests, and the type a recent
/// board takes from the boards of its name.
namespace board_list_filter {

/// Both types shown.
BoardTypeFilter initialFilter();

/// Whether the filter shows boards of `type`; a type it does not hold is hidden.
bool passesType(const BoardTypeFilter &filter, model::BoardType type);
/// A recent board without a type counts as kanban.
bool passesType(const BoardTypeFilter &filter, const model::FavoritBoardItem &recent);

/// Whether `name` (none counts as empty) holds `search`, both in lower case; any name for an empty search.
bool passesSearch(const std::optional<QString> &name, const QString &search);

QList<model::board_list::Views> boards(const QList<model::board_list::Views> &all, const BoardTypeFilter &filter,
                                       const QString &search);
QList<model::FavoritBoardItem> recentBoards(const QList<model::FavoritBoardItem> &all, const BoardTypeFilter &filter,
                                            const QString &search);

/// Each recent board with the type of the first board of its name: scrum when that board has
/// sprints, kanban otherwise and when no board has that name.
QList<model::FavoritBoardItem> withTypes(QList<model::FavoritBoardItem> recent,
                                         const QList<model::board_list::Views> &boards);

} // namespace board_list_filter
