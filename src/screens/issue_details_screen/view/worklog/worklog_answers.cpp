/*
 * Reads the status and the error text out of a worklog request's result, which may be missing, a
 * response, or a failure with or without a response. Both functions go through responseOf(), so a
 * refusal that arrives as a failure is read like a plain response.
 */
#include "screens/issue_details_screen/view/worklog/worklog_answers.h"

#include "network/extensions/json_body.h"

#include <boost/json.hpp>

namespace {

// The pointer leads into `answer` and is valid only as long as that is; null means there is no
// response to read.
const ApiResponse *responseOf(const std::optional<ResponseOrFailure> &answer)
{
    if (!answer)
        return nullptr;
    if (const auto *response = std::get_if<ApiResponse>(&*answer))
        return response;
    const ApiFailure &failure = std::get<ApiFailure>(*answer);
    return failure.response ? &*failure.response : nullptr;
}

} // namespace

// Empty also when a response exists but carries no status code.
std::optional<int> worklogStatus(const std::optional<ResponseOrFailure> &answer)
{
    const ApiResponse *response = responseOf(answer);
    return response ? response->statusCode : std::nullopt;
}

QString worklogErrorText(const std::optional<ResponseOrFailure> &answer, const QString &fallback)
{
    const ApiResponse *response = responseOf(answer);
    if (!response || !response->json)
        return fallback;
    const boost::json::value *errors = JsonBody::member(*response->json, "errors");
    // A "timeLogged" that is not a string is passed over:
    // {"errors":{"timeLogged":7},"errorMessages":["No"]} gives "No".
    if (const boost::json::value *timeLogged = errors ? JsonBody::member(*errors, "timeLogged") : nullptr;
        timeLogged && timeLogged->is_string())
        return JsonBody::text(*timeLogged);
    const boost::json::array messages = JsonBody::array(*response->json, "errorMessages");
    // Only the first message is looked at; if it is not a string, the fallback is used even when
    // later ones are.
    if (!messages.empty() && messages.front().is_string())
        return JsonBody::text(messages.front());
    return fallback;
}
