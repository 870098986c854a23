#pragma once

#include <functional>

class Navigator;

/// What the project screen reaches.
struct ProjectScreenServices
{
    Navigator &navigator;
    /// Shows the projects page as the home shell's Home page.
    std::function<void()> showProjects;
};
