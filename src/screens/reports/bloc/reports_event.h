#pragma once

#include "model/boards/board.h"

#include <variant>

/// Loads the reports of a board (the tab's start).
struct GetReportsOfABoardInAProject
{
    model::Board board;
    bool operator==(const GetReportsOfABoardInAProject &other) const { return board.id == other.board.id; }
};

using ReportsEvent = std::variant<GetReportsOfABoardInAProject>;
