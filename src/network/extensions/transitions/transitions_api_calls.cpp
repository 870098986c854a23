/*
 * Lists the transitions open to an issue, checks what one of them requires, and carries one out.
 * The requests that use CallOptions share a shape: url() builds the target, a success callback
 * turns the ApiResponse into the result type, and an error callback decides what a failure
 * becomes. That last choice differs by method: the two list reads rethrow, the screen check
 * answers false, and putTransitionsIssueDestinations returns the failure as a value. Both methods
 * that carry out a transition send the body made by transitionBody to the same endpoint.
 */
#include "network/extensions/transitions/transitions_api_calls.h"

#include "model/transition_destination_response.h"
#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/transitions/transitions_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
// The values are filled by position: issue id (or key), issue key, transition id. Callers leave
// the slots their endpoint does not use as {}.
QString url(const ApiService &api, TransitionsEndpoints endpoint, const TransitionsEndpointValues &values)
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), values);
}

QString number(qint64 value)
{
    return QString::number(value);
}
} // namespace

TransitionsApiCalls::TransitionsApiCalls(ApiService &api)
    : m_api(api)
{
}

// Builds the JSON that asks for a transition: id 31 with no fields gives
// {"transition":{"id":"31"}}.
boost::json::object TransitionsApiCalls::transitionBody(qint64 transitionId,
                                                        const std::optional<boost::json::object> &fields)
{
    boost::json::object body;
    // Jira's REST names the step's id as a text.
    body["transition"] = boost::json::object{{"id", number(transitionId).toStdString()}};
    // Entries are copied to the top level of the body, not nested under "fields", so the caller
    // supplies that wrapper itself. They are written after "transition", so an entry of that name
    // would replace the id.
    if (fields) {
        for (const auto &entry : *fields)
            body[entry.key()] = entry.value();
    }
    return body;
}

QCoro::Task<std::optional<QList<model::Transitions>>> TransitionsApiCalls::getTransitionsIssueDestinations(
    qint64 issueId)
{
    // The text is a temporary, but the other overload takes its parameter by value, so the
    // coroutine keeps its own string while it is suspended.
    return getTransitionsIssueDestinations(number(issueId));
}

QCoro::Task<std::optional<QList<model::Transitions>>> TransitionsApiCalls::getTransitionsIssueDestinations(
    QString issueIdOrKey)
{
    using Transitions = QList<model::Transitions>;
    CallOptions<Transitions> options;
    options.className = QStringLiteral("CommonFunctions");
    // A failure is no list at all, never an empty one: the call throws it.
    options.onErrorCallbackFunction = ErrorCallbacks::rethrowing<Transitions>();
    // URLs and callbacks are built before co_await: GCC 12 mishandles temporaries made inside it.
    const QString target = url(m_api, TransitionsEndpoints::getTransitionsIssueDestinations, {std::move(issueIdOrKey), {}, {}});
    // Whatever goes wrong while reading the body leaves as one ApiException with a fixed text, so
    // the caller has a single exception type to expect from a malformed answer.
    const SuccessCallback<Transitions> onSuccess = [](const ApiResponse &response) {
        try {
            return model::TransitionDestinationResponse::fromJson(response.bodyValue()).transitions;
        } catch (...) {
            throw ApiException(QStringLiteral("Error parsing TRANSITION RESPONSE"));
        }
    };
    co_return co_await m_api.get<Transitions>(target, onSuccess, std::move(options));
}

// False covers several outcomes: the transition has no screen, it is not in the list, "hasScreen"
// is absent or not a boolean, or the request failed.
QCoro::Task<std::optional<bool>> TransitionsApiCalls::transitionHasScreen(QString issueKey, qint64 transitionId)
{
    CallOptions<bool> options;
    options.className = QStringLiteral("CommonFunctions");
    options.onErrorCallbackFunction = [](const ApiFailure &) { return false; };
    const QString target = url(m_api, TransitionsEndpoints::getTransitionHasScreen, {{}, std::move(issueKey), {}});
    const SuccessCallback<bool> onSuccess = [transitionId](const ApiResponse &response) {
        // The last entry of the id wins; the server may list ids as text or as numbers.
        const boost::json::value *match = nullptr;
        const auto list = JsonBody::array(response.bodyValue(), "transitions");
        for (const auto &entry : list) {
            const auto *id = JsonBody::member(entry, "id");
            // Comparing as text lets 31 and "31" both match transition 31. The loop does not stop
            // at a match, which is what makes a later duplicate win.
            if (id && JsonBody::text(*id) == number(transitionId))
                match = &entry;
        }
        const auto *hasScreen = match ? JsonBody::member(*match, "hasScreen") : nullptr;
        return hasScreen && hasScreen->is_bool() && hasScreen->get_bool();
    };
    co_return co_await m_api.get<bool>(target, onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::array>> TransitionsApiCalls::getJSURequiredFields(qint64 issueId,
                                                                                         qint64 transitionId)
{
    CallOptions<boost::json::array> options;
    options.onErrorCallbackFunction = ErrorCallbacks::rethrowing<boost::json::array>();
    const QString target = url(m_api, TransitionsEndpoints::getJSURequiredFields, {number(issueId), {}, number(transitionId)});
    const SuccessCallback<boost::json::array> onSuccess = [](const ApiResponse &response) {
        // Another status that still counts as success, such as 204, means no required fields, and
        // its body is not read.
        if (response.statusCode != 200 && response.statusCode != 201)
            return boost::json::array{};
        const auto body = response.bodyValue();
        // A body of another JSON type is an error rather than an empty list, so it cannot pass for
        // "nothing required".
        if (!body.is_array())
            throw std::runtime_error("the required fields are not a list");
        return body.get_array();
    };
    co_return co_await m_api.get<boost::json::array>(target, onSuccess, std::move(options));
}

// Despite the name this sends a POST. Both callbacks wrap their argument in ResponseOrFailure, so
// the caller must look inside the result to learn whether the transition was accepted.
QCoro::Task<std::optional<ResponseOrFailure>> TransitionsApiCalls::putTransitionsIssueDestinations(
    QString issueKey, qint64 transitionId, QString className, std::optional<boost::json::object> fields)
{
    CallOptions<ResponseOrFailure> options;
    options.className = std::move(className);
    options.contentType = QStringLiteral("application/json");
    options.data = boost::json::value(transitionBody(transitionId, fields));
    const QString target = url(m_api, TransitionsEndpoints::putTransitionsIssueDestinations, {{}, std::move(issueKey), {}});
    const ErrorCallback<ResponseOrFailure> onError = [](const ApiFailure &failure) {
        return ResponseOrFailure(failure);
    };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    co_return co_await m_api.post<ResponseOrFailure>(target, onError, onSuccess, std::move(options));
}

// Carries out a transition without extra fields and drops the answer's body. This is no coroutine:
// it returns the task of postRequest directly, and `issue` is read before that return, not when
// the task is awaited.
QCoro::Task<Result<Nothing>> TransitionsApiCalls::applyTransition(const model::Issue &issue, qint64 transitionId)
{
    TypedOptions options;
    options.bodyData = boost::json::value(transitionBody(transitionId, std::nullopt));
    return m_api.postRequest<Nothing>(
        url(m_api, TransitionsEndpoints::putTransitionsIssueDestinations, {{}, issue.key, {}}), &ignoreBody,
        std::move(options));
}
