#include "network/extensions/answer_kinds.h"

#include "network/app_service/api_service.h"
#include "network/extensions/error_callbacks.h"

namespace {

using Answer = std::optional<ApiResponse>;

Answer handedBack(std::optional<Answer> &&answer)
{
    if (!answer || !*answer || !(*answer)->statusCode || !AnswerKinds::isHandedBack(*(*answer)->statusCode))
        return std::nullopt;
    return std::move(*answer);
}

Answer itself(ApiResponse &&response)
{
    return Answer(std::move(response));
}

} // namespace

bool AnswerKinds::isHandedBack(int status)
{
    switch (status) {
    case 200: case 201: case 204: case 307: case 400: case 401: case 403: case 404: case 500:
        return true;
    default:
        return false;
    }
}

bool AnswerKinds::isBodyStatus(const Answer &response)
{
    const int status = response && response->statusCode ? *response->statusCode : 0;
    return status == 200 || status == 201 || status == 204;
}

std::optional<boost::json::value> AnswerKinds::bodyOf(Answer &&response)
{
    if (!isBodyStatus(response))
        return std::nullopt;
    return response->bodyValue();
}

QCoro::Task<Answer> AnswerKinds::get(ApiService &api, QString url, QString className)
{
    CallOptions<Answer> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = ErrorCallbacks::returningResponse<Answer>();
    auto answer = co_await api.get<Answer>(std::move(url), &itself, std::move(options));
    co_return handedBack(std::move(answer));
}

QCoro::Task<Answer> AnswerKinds::post(ApiService &api, QString url, boost::json::value body, HeaderMap headers,
                                      QString className)
{
    CallOptions<Answer> options;
    options.className = std::move(className);
    options.data = std::move(body);
    options.headers = std::move(headers);
    auto answer = co_await api.post<Answer>(std::move(url), ErrorCallbacks::returningResponse<Answer>(), &itself,
                                            std::move(options));
    co_return handedBack(std::move(answer));
}
