#pragma once

#include "model/boards/board.h"
#include "model/project.h"

#include <variant>

/// The screen has started on the record it was opened with.
struct LoadProject
{
    model::Project project;
};

/// A board chosen in the chooser, already marked selected.
struct SelectBoard
{
    model::Board board;
};

using ProjectEvent = std::variant<LoadProject, SelectBoard>;
