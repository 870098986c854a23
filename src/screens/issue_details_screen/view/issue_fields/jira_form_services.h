#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class ApiService;
class Clock;
class Dialogs;
class FileOpener;
class Navigator;
class Toasts;

/// What the Jira forms views reach: the forms service on the API gateway, the form editor's
/// page, messages, the delete question, the desktop's file opener for exports, and the
/// folder the exports are written to.
struct JiraFormServices
{
    ApiService &api;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    FileOpener &files;
    const Clock &clock;
    /// The API gateway that serves Jira forms.
    QString formsGateway;
    /// The app's cache folder; exports are written only here.
    QString cacheFolder;
    std::function<std::optional<User>()> currentUser;
    /// A translation with its English fallback.
    std::function<QString(const QString &key, const QString &english)> text;
};

/// The navigator's name of the form editor. Its arguments: "form" (a JiraFormArgument),
/// "issueKey" and "cloudId"; it closes with the saved answers, or nothing.
inline const QString editJiraFormScreen = QStringLiteral("editJiraForm");
