#pragma once

#include "app/analytics/analytics_manager.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"
#include "network/web_socket_manager/ai_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_services.h"

#include "support/fake_jira/ai_socket_host.h"
#include "support/recording_analytics.h"
#include "support/rest/family_test_fixture.h"

/// The chat's parts against real peers: the fake site (the add-on's servlet,
/// comments and issue updates), the fake AI backend's socket over TLS, a
/// preference store in memory and the analytics manager with a recorder.
class ChatWithAiFixture : public FamilyTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Cloud accounts sign in with an API token.
    void useCloud(bool cloud);
    ChatWithAiServices chatServices();
    /// A connecting socket service for the signed-in account.
    LumeqServicePtr socket();

    fake_jira::AiSocketHost host;
    RecordingAnalytics recording;
    AnalyticsManager analytics;
    std::optional<AiIssueDetailsChatApiCalls> servlet;
    std::optional<CommentsApiCalls> comments;
    std::optional<IssuesApiCalls> issues;
    std::optional<AIService> ai;
    int commentsAdded = 0;
    int descriptionsSaved = 0;
};
