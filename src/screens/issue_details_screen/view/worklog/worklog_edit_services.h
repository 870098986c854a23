/*
 * Groups what the worklog screens use; the references must be bound at construction and their
 * targets must outlive the struct, which owns none of them.
 */
#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>

class AnalyticsManager;
class ApiService;
class Dialogs;
class Navigator;
class Toasts;

/// What the worklog edit and delete screens reach.
struct WorklogEditServices
{
    ApiService &api;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    std::function<QTimeZone()> zone;
    std::function<QString(const QString &key, const QString &english)> translate;
};
