#pragma once

#include "model/boards/board.h"
#include "model/project.h"

#include <QList>

#include <variant>

/// Before the project and its boards are read.
struct ProjectInitial
{
    bool operator==(const ProjectInitial &) const = default;
};

/// The project with its boards (exactly one of them selected when there are any),
/// the stored tab and whether this is the screen's first load.
struct ProjectLoaded
{
    bool isBoardChanging = false;
    QList<model::Board> boards;
    int initialTab = 0;
    /// Never absent: an empty record stands in.
    model::Project project;
    bool isFirstLoad = false;

    bool operator==(const ProjectLoaded &other) const;
};

using ProjectState = std::variant<ProjectInitial, ProjectLoaded>;
