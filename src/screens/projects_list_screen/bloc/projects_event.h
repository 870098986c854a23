#pragma once

#include "model/project_type.h"

#include <QString>

#include <variant>

/// Loads the recent projects, the site's projects and its project types.
struct RequestProject
{
    bool operator==(const RequestProject &) const = default;
};

/// The search field's whole text.
struct SearchProjectList
{
    QString text;
    bool operator==(const SearchProjectList &) const = default;
};

/// One project type with its new selected flag.
struct FilterProjects
{
    model::ProjectType type;
    bool operator==(const FilterProjects &other) const
    {
        return type == other.type && type.isSelected == other.type.isSelected;
    }
};

/// A project was opened: the search starts again empty.
struct SelectProject
{
    bool operator==(const SelectProject &) const = default;
};

using ProjectsEvent = std::variant<RequestProject, SearchProjectList, FilterProjects, SelectProject>;
