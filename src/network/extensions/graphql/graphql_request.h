#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/header_map.h"
#include "network/data_models/error_data_model.h"

#include <QCoroTask>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// One GraphQL operation over HTTP. Every value the caller gives travels in "variables";
/// the document is fixed text, so no input can change what is asked.
struct GraphQlRequest
{
    /// Sent as "operationName"; an empty name leaves the key out.
    QString operationName;
    boost::json::object variables;
    QString query;

    /// {"operationName", "variables", "query"}, in that order.
    boost::json::value body() const;
};

/// Sending GraphQL operations through the callback style of ApiService, and reading the
/// "errors" a GraphQL server reports beside a success status.
class GraphQl
{
public:
    /// POSTs the operation; the answer as AnswerKinds::post hands it back.
    static QCoro::Task<std::optional<ApiResponse>> post(ApiService &api, QString url, GraphQlRequest request,
                                                        HeaderMap headers, QString className);

    /// The error an object holding a GraphQL error tells: its "message" and
    /// "extensions"."statusCode" (500 without one).
    static ErrorDataModel errorOf(const boost::json::value &error);
    /// The error of the first entry of a non-empty "errors" list; none when the list is absent or empty.
    static std::optional<ErrorDataModel> reportedError(const boost::json::value &body);
    /// Whether the mutation under data.<root> says "success": true and reports no errors.
    static bool mutationSucceeded(const boost::json::value &body, std::string_view root);
};
