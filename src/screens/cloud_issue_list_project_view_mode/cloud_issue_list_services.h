#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ApiService;
class Clock;
class Dialogs;
class Navigator;
class SharedPreferenceWrapper;
struct TransitionTarget;

/// What the List tab of a business project reaches.
struct CloudIssueListServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    Navigator &navigator;
    Dialogs &dialogs;
    Clock &clock;
    /// Shows a failed write's error.
    std::function<void(const QString &text)> showErrorToast;
    /// The issue's transitions in a picker; the result when it moved, none when left.
    std::function<QCoro::Task<std::optional<QVariantMap>>(TransitionTarget target)> transition;
    /// The active account's site, which issue-type avatar paths are relative to.
    std::function<QString()> baseUrl;
    /// A card's action sheet: the issue of this key read anew, its sheet, and the chosen
    /// action carried out; completes when that has finished, also when nothing was chosen.
    std::function<QCoro::Task<>(QString issueKey)> cardActions;
};
