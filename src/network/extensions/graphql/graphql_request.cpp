/*
 * Builds the JSON body of a GraphQL operation, posts it, and reads errors out of the answer's
 * body, where they may stand beside a success status.
 */
#include "network/extensions/graphql/graphql_request.h"

#include "network/extensions/answer_kinds.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

namespace json = boost::json;

json::value GraphQlRequest::body() const
{
    // Boost.JSON objects keep insertion order, so the order of these assignments is the order on
    // the wire. "variables" is sent even when empty.
    json::object body;
    if (!operationName.isEmpty())
        body["operationName"] = JsonBody::string(operationName);
    body["variables"] = variables;
    body["query"] = JsonBody::string(query);
    return body;
}

QCoro::Task<std::optional<ApiResponse>> GraphQl::post(ApiService &api, QString url, GraphQlRequest request,
                                                      HeaderMap headers, QString className)
{
    return AnswerKinds::post(api, std::move(url), request.body(), std::move(headers), std::move(className));
}

std::optional<ErrorDataModel> GraphQl::reportedError(const json::value &body)
{
    const json::value *errors = JsonBody::member(body, "errors");
    if (!errors || !errors->is_array() || errors->as_array().empty())
        return std::nullopt;
    return errorOf(errors->as_array().front());
}

// The status must be a JSON integer: 404 gives 404, while the text "404" or a missing "extensions"
// gives 500.
ErrorDataModel GraphQl::errorOf(const json::value &error)
{
    const json::value *message = JsonBody::member(error, "message");
    const json::value *extensions = JsonBody::member(error, "extensions");
    const json::value *status = extensions ? JsonBody::member(*extensions, "statusCode") : nullptr;
    return ErrorDataModel{status && status->is_int64() ? int(status->as_int64()) : 500,
                          message ? JsonBody::text(*message) : QStringLiteral("The site reported an error")};
}

// Walks data, then root, then "success", with a missing step counting as failure. A true "success"
// is still overruled by a non-empty "errors" list beside it or at the top of the body.
bool GraphQl::mutationSucceeded(const json::value &body, std::string_view root)
{
    const json::value *data = JsonBody::member(body, "data");
    const json::value *result = data ? JsonBody::member(*data, root) : nullptr;
    const json::value *success = result ? JsonBody::member(*result, "success") : nullptr;
    if (!success || !success->is_bool() || !success->as_bool())
        return false;
    const json::value *errors = JsonBody::member(*result, "errors");
    return !(errors && errors->is_array() && !errors->as_array().empty()) && !reportedError(body);
}
