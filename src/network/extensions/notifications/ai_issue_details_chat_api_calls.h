#pragma once

#include "network/app_service/result.h"

#include "model/notifications/ai_issue_details_chat_message.h"

#include <QCoroTask>

class ApiService;

/// The AI add-on's servlet on a Data Center site.
class AiIssueDetailsChatApiCalls
{
public:
    explicit AiIssueDetailsChatApiCalls(ApiService &api);

    QCoro::Task<Result<model::AiIssueDetailsChatMessage>> sendAiMessage(QString userInput);

private:
    ApiService &m_api;
};
