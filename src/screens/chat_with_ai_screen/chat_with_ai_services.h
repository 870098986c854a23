#pragma once

#include "local_data/records/user.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class AiIssueDetailsChatApiCalls;
class AnalyticsManager;
class SharedPreferenceWrapper;

/// Where the chat writes answers into its issue: each completes with true
/// once the site took the write, and the app's follow-ups (closing the
/// option sheet, the toast, reloading the details) run in `commentAdded`
/// and `descriptionSaved`.
struct ChatIssueWrites
{
    std::function<QCoro::Task<bool>(QString issueKey, QString body, bool internal)> addComment;
    std::function<QCoro::Task<bool>(QString issueKey, QString description)> updateDescription;
    std::function<void()> commentAdded;
    std::function<void()> descriptionSaved;
};

/// What the chat component works with.
struct ChatWithAiServices
{
    std::function<std::optional<User>()> currentUser;
    AiIssueDetailsChatApiCalls &servlet;
    SharedPreferenceWrapper &preferences;
    AnalyticsManager &analytics;
    ChatIssueWrites writes;
};
