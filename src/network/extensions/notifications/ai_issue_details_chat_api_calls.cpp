#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/json_body.h"
#include "network/extensions/rest_url.h"

#include <boost/json.hpp>

AiIssueDetailsChatApiCalls::AiIssueDetailsChatApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<model::AiIssueDetailsChatMessage>> AiIssueDetailsChatApiCalls::sendAiMessage(QString userInput)
{
    TypedOptions options;
    options.extraHeaders.set(QStringLiteral("contentType"), QStringLiteral("application/json"));
    options.bodyData = boost::json::object{{"userInput", JsonBody::string(userInput)}};
    return m_api.postRequest<model::AiIssueDetailsChatMessage>(
        RestUrl(m_api.currentBaseUrl()).path(u"/plugins/servlet/lumeq/ai-response"),
        &model::AiIssueDetailsChatMessage::fromJson, std::move(options));
}
