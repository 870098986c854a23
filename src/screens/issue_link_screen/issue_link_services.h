#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class ApiService;
class Clock;
class Dialogs;
class Navigator;
struct FieldViewServices;

/// What the link-issue screen reaches: the site for its own components, the
/// screens, sheets and alerts, and the field views of its comment field.
struct IssueLinkServices
{
    ApiService &api;
    Clock &clock;
    Navigator &navigator;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    /// The services of the comment field's view; they outlive the screen.
    std::function<FieldViewServices &()> commentField;
    std::function<QString(const QString &key, const QString &english)> translate;
};
