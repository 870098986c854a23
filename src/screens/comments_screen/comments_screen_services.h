#pragma once

#include "screens/comments_screen/bloc/assignee_bloc.h"
#include "screens/comments_screen/bloc/comments_bloc.h"
#include "screens/comments_screen/bloc/visibility_bloc.h"

#include "network/app_service/header_map.h"

#include <QDateTime>
#include <QString>

#include <functional>

class AnalyticsManager;
class AttachmentDownload;
class Dialogs;
class Navigator;
class Toasts;

/// What the comments list works with: the app-wide comments, roles and mention search components, the screen stack,
/// the dialogs and toasts, the attachment download, the signed-in site, the translations and the relative dates.
struct CommentsScreenServices
{
    std::function<CommentsBloc &()> comments;
    std::function<VisibilityBloc &()> visibility;
    std::function<AssigneeBloc &()> assignee;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    AnalyticsManager &analytics;
    AttachmentDownload &download;
    /// The account's base URL.
    std::function<QString()> baseUrl;
    /// The account's authentication header, for its own attachments.
    std::function<HeaderMap()> authHeaders;
    std::function<QString(const QString &key, const QString &english)> text;
    /// How long ago a moment was, in words of the app's language ("5 minutes ago").
    std::function<QString(const QDateTime &moment)> timeAgo;
    /// The signed-in account is a Cloud one: Jira renders its comments' attachments differently.
    std::function<bool()> isCloud;
};
