#pragma once

#include <QString>

#include <functional>

class ApiService;
class Dialogs;
class Navigator;

/// What a project's reports tab reaches.
struct ReportsServices
{
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    std::function<QString(const QString &key, const QString &english)> translate;
};
