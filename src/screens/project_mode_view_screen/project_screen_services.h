#pragma once

#include <QString>

#include <functional>

class ApiService;
class Navigator;
class SharedPreferenceWrapper;

/// What the project screen reaches.
struct ProjectScreenServices
{
    Navigator &navigator;
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    /// Shows the projects page as the home shell's Home page.
    std::function<void()> showProjects;
    /// Opens the home shell's sheet.
    std::function<void()> showHomeSheet;
    std::function<QString(const QString &key, const QString &english)> translate;
};
