#pragma once

#include "local_data/records/recent_projects.h"
#include "model/project.h"
#include "model/project_type.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// The first state, and while a load, a search or a type choice is applied.
struct ProjectsLoading
{
    bool operator==(const ProjectsLoading &) const = default;
};

/// The projects and recent projects to show under the search text and the
/// selected types, with the whole type list.
struct ProjectsLoaded
{
    QList<model::Project> projects;
    QList<model::ProjectType> projectTypes;
    QList<RecentProjects> recentProjects;
    /// Why the site's projects could not be read (may be empty); none when they were.
    std::optional<QString> projectsError;

    bool operator==(const ProjectsLoaded &other) const;
};

using ProjectsState = std::variant<ProjectsLoading, ProjectsLoaded>;
