/*
 * Sends the comment requests of an issue through the ApiService and turns refusals into exceptions
 * that carry a displayable text. Listing, adding, editing and deleting give the ApiService
 * callbacks that parse a success or throw on failure. Roles and canned responses instead go
 * through anyAnswer, which returns refused answers as values, so that their bodies and status can
 * be examined afterwards. New and edited comments share one body builder, and only new ones get
 * the signature.
 */
#include "network/extensions/comments/comments_api_calls.h"

#include "model/json_reader.h"
#include "network/app_service/api_service.h"
#include "network/extensions/comments/comments_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/json_body.h"
#include "network/extensions/response_or_failure.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
// The braced values at the call sites are positional: the comment id comes first, the
// canned-response query second.
QString url(const ApiService &api, CommentsEndpoints endpoint, const QString &issueKey,
            const CommentsEndpointValues &values = {})
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), issueKey, values);
}

// Gives a callback that throws the same text for any failure and drops the details. The text is
// captured by value because the callback runs after this function has returned. The explicit
// return type is needed, since a lambda that only throws would otherwise be deduced as void.
template<typename R>
ErrorCallback<R> failingWith(QString text)
{
    return [text](const ApiFailure &) -> R { throw ApiException(text); };
}

/// The answer of a call, also when it was refused; nullptr when none came.
const ApiResponse *answerOf(const ResponseOrFailure &outcome)
{
    // The pointer refers into `outcome`, so the caller has to keep the outcome in a local for as
    // long as it reads the answer.
    if (const auto *answer = std::get_if<ApiResponse>(&outcome))
        return answer;
    const auto &failure = std::get<ApiFailure>(outcome);
    return failure.response ? &*failure.response : nullptr;
}

model::comment_list::CommentList commentOf(const ApiResponse &response)
{
    return model::comment_list::CommentList::fromJson(response.bodyValue());
}
} // namespace

// The signature source is stored, not called: it is asked anew for each added comment, so a later
// change of signature takes effect without rebuilding this object.
CommentsApiCalls::CommentsApiCalls(ApiService &api, SignatureSource signature)
    : m_api(api)
    , m_signature(std::move(signature))
{
}

// With text "Hi", signature "Bob", internal true and visibility "Developers", the body is "Hi", a
// blank line and "Bob" in colour markup, the internal flag is true, and visibility is
// {"type":"role","value":"Developers"}.
boost::json::object CommentsApiCalls::commentBody(const QString &text, const std::optional<QString> &signature,
                                                  std::optional<bool> internal, const QString &visibility)
{
    QString markup = text;
    // A missing and an empty signature are treated alike, so no empty colour markup is appended.
    if (signature && !signature->isEmpty())
        markup += QStringLiteral("\n\n {color:#172b4d}") + *signature + QStringLiteral("{color}");
    boost::json::object body;
    body["body"] = JsonBody::string(markup);
    // The property is sent even when `internal` is not set; its value is then null, which keeps
    // "not stated" apart from false.
    body["properties"] = boost::json::array{boost::json::object{
        {"key", "sd.public.comment"},
        {"value", boost::json::object{{"internal", internal ? boost::json::value(*internal) : nullptr}}}}};
    // Jira's visibility is {type, value}; an unrestricted comment carries none.
    if (!visibility.isEmpty() && visibility != u"All Users")
        body["visibility"] = boost::json::object{{"type", "role"}, {"value", JsonBody::string(visibility)}};
    return body;
}

QCoro::Task<std::optional<QList<model::comment_list::CommentList>>> CommentsApiCalls::getAllComments(QString issueKey)
{
    using Comments = QList<model::comment_list::CommentList>;
    CallOptions<Comments> options;
    // The thrown text is "Error " followed by the failure's own description.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> Comments {
        throw ApiException(QStringLiteral("Error ") + failure.text());
    };
    // Callbacks are built before co_await: GCC 12 destroys temporaries made inside one too early.
    const SuccessCallback<Comments> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        return model::JsonReader(body, "comment page").list<model::comment_list::CommentList>("comments");
    };
    co_return co_await m_api.get<Comments>(url(m_api, CommentsEndpoints::getComments, issueKey), onSuccess,
                                           std::move(options));
}

// `value` is the visibility role, passed on to commentBody. Failures are sorted in order: a
// refused comment level, then an exception raised during the call with its own description, then
// the general text. CommentLevelRefusal derives from ApiException, so a caller that tells them
// apart must catch it first.
QCoro::Task<std::optional<model::comment_list::CommentList>> CommentsApiCalls::addAComment(
    std::optional<bool> internal, QString issueKey, QString text, QString className, QString value)
{
    CallOptions<model::comment_list::CommentList> options;
    options.className = std::move(className);
    // The source may be an empty function, and calling that would throw; the null string used
    // instead means no signature.
    options.data = boost::json::value(commentBody(text, m_signature ? m_signature() : QString(), internal, value));
    const auto onError = [](const ApiFailure &failure) -> model::comment_list::CommentList {
        if (failure.kind == ApiFailure::Kind::Response && failure.response) {
            // The body is kept in a local because `errors` and `level` point into it. An answer
            // like {"errors":{"commentLevel":"No such role"}} leads to a refusal with the text "No
            // such role".
            const auto body = failure.response->bodyValue();
            const auto *errors = JsonBody::member(body, "errors");
            if (const auto *level = errors ? JsonBody::member(*errors, "commentLevel") : nullptr)
                throw CommentLevelRefusal(JsonBody::text(*level));
        }
        if (failure.kind == ApiFailure::Kind::Thrown)
            throw ApiException(failure.description);
        // A rejected post is a failure the caller must see, never an empty result.
        throw ApiException(QStringLiteral("Failed to add Comment."));
    };
    co_return co_await m_api.post<model::comment_list::CommentList>(url(m_api, CommentsEndpoints::addComment, issueKey),
                                                                    onError, &commentOf, std::move(options));
}

QCoro::Task<std::optional<model::comment_list::CommentList>> CommentsApiCalls::editComment(
    QString commentId, std::optional<bool> internal, QString issueKey, QString text, QString visibility)
{
    CallOptions<model::comment_list::CommentList> options;
    // No signature is passed, so saving the same comment repeatedly does not append another copy
    // each time.
    options.data = boost::json::value(commentBody(text, std::nullopt, internal, visibility));
    options.onSuccessCallbackFunction = &commentOf;
    options.onErrorCallbackFunction =
        failingWith<model::comment_list::CommentList>(QStringLiteral("Failed to update Comment."));
    // URLs are built before co_await: GCC 12 mishandles braced temporaries inside it.
    const QString target = url(m_api, CommentsEndpoints::editComment, issueKey, {std::move(commentId), {}});
    co_return co_await m_api.put<model::comment_list::CommentList>(target, std::move(options));
}

// Success gives true whatever the answer's body holds. A reported failure throws, so callers
// should not wait for false.
QCoro::Task<std::optional<bool>> CommentsApiCalls::deleteComment(QString commentId, QString issueKey)
{
    CallOptions<bool> options;
    options.onSuccessCallbackFunction = [](const ApiResponse &) { return true; };
    options.onErrorCallbackFunction = failingWith<bool>(QStringLiteral("Failed to delete Comment."));
    const QString target = url(m_api, CommentsEndpoints::deleteComment, issueKey, {std::move(commentId), {}});
    co_return co_await m_api.deleteRequest<bool>(target, std::move(options));
}

QCoro::Task<std::optional<ResponseOrFailure>> CommentsApiCalls::anyAnswer(QString target)
{
    // Both callbacks hand over what they are given, so a refused answer comes back with its body.
    CallOptions<ResponseOrFailure> options;
    // Returning the failure instead of throwing is what lets the callers below read a refused
    // answer's body and status.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return ResponseOrFailure(failure); };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    co_return co_await m_api.get<ResponseOrFailure>(std::move(target), onSuccess, std::move(options));
}

QCoro::Task<QList<model::RolesModel>> CommentsApiCalls::getAllVisibility(QString issueKey)
{
    // The roles are read from whatever answer comes back; only a missing or unreadable list fails.
    const QString target = url(m_api, CommentsEndpoints::getAllVisibility, issueKey);
    // Both handlers only store their text here, so every failure caught leaves through the one
    // throw at the end with the same "Error " prefix.
    QString failure;
    try {
        const std::optional<ResponseOrFailure> outcome = co_await anyAnswer(target);
        if (!outcome)
            throw ApiException(QStringLiteral("no answer"));
        const ApiResponse *response = answerOf(*outcome);
        // answerOf gives nullptr only for a failure without a response, so the outcome is certain
        // to hold an ApiFailure here.
        if (!response)
            throw ApiException(std::get<ApiFailure>(*outcome).text());
        const boost::json::value body = response->bodyValue();
        const auto *list = JsonBody::member(body, "roles");
        // An absent list is an error, but an empty one is not: it gives an empty result. Without
        // the list the caller sees "Error the answer has no roles list".
        if (!list || !list->is_array())
            throw std::runtime_error("the answer has no roles list");
        QList<model::RolesModel> roles;
        for (const auto &role : list->get_array())
            roles.append(model::RolesModel::fromJson(role));
        co_return roles;
    } catch (const ApiException &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    throw ApiException(QStringLiteral("Error ") + failure);
}

// Decides by status code, unlike the roles above: 200, 201 and 204 are read as a list, and
// anything else throws.
QCoro::Task<QList<model::CannedResponse>> CommentsApiCalls::getCannedResponse(QString issueKey, QString query)
{
    const QString target = url(m_api, CommentsEndpoints::getCannedResponse, issueKey, {{}, std::move(query)});
    const std::optional<ResponseOrFailure> outcome = co_await anyAnswer(target);
    const ApiResponse *response = outcome ? answerOf(*outcome) : nullptr;
    // 0 stands for both no answer and an answer without a status. It matches no success code, so
    // the branch below can use `response` without a null check.
    const int status = response ? response->statusCode.value_or(0) : 0;
    if (status == 200 || status == 201 || status == 204) {
        QList<model::CannedResponse> responses;
        for (const auto &entry : JsonBody::array(response->bodyValue(), "cannedResponses"))
            responses.append(model::CannedResponse::fromJson(entry));
        co_return responses;
    }
    QString message;
    // A 403 gets this fixed text and its body is not read. For other refusals the server's
    // messages are joined in order with nothing between them.
    if (status == 403) {
        message = QStringLiteral("Canned Responses are not available");
    } else if (response) {
        for (const auto &entry : JsonBody::array(response->bodyValue(), "errors")) {
            if (const auto *text = JsonBody::member(entry, "errorMessage"))
                message += JsonBody::text(*text);
        }
    }
    throw ApiException(message);
}
