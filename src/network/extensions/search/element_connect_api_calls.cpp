/*
 * Builds the requests for add-on issue fields and turns the answers into typed values. A call
 * forms its URL from the service's current base URL and environment, then hands ApiService either
 * a reader or success and error callbacks. The calls differ in how a failure reaches the caller:
 * in a Result, as a ResponseOrFailure, as an empty object, or as an optional without a value.
 */
#include "network/extensions/search/element_connect_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/json_body.h"
#include "network/extensions/search/search_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
// The values default to empty, which suits the two endpoints whose paths take none.
QString url(const ApiService &api, ElementConnectEndpoints endpoint, const ElementConnectEndpointValues &values = {})
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), values);
}
} // namespace

ElementConnectApiCalls::ElementConnectApiCalls(ApiService &api)
    : m_api(api)
{
}

// The issue key travels as a GraphQL variable instead of being pasted into the query text, so its
// characters cannot change the query. The member name "issueKey" must stay the same as the
// $issueKey declared in the query.
boost::json::object ElementConnectApiCalls::fieldConfigurationQuery(const QString &issueKey)
{
    boost::json::object body;
    body["query"] = "query fieldConfigurationQuery($issueKey: String) { issue(issueIdOrKey: $issueKey, "
                    "latestVersion: true, screen: \"view\") { fields { content key schema { type custom customId "
                    "system renderer } autoCompleteUrl allowedValues operations required editable title } } }";
    body["variables"] = boost::json::object{{"issueKey", JsonBody::string(issueKey)}};
    return body;
}

QCoro::Task<Result<model::assets::insight::InsightDetailsResponse>> ElementConnectApiCalls::getInsightNew(
    QString id, QString insightKey, QString workspaceId)
{
    // All three values are filled in whatever the environment: the endpoint uses workspaceId and
    // id on Cloud and insightKey elsewhere, and ignores the rest.
    ElementConnectEndpointValues values;
    values.id = std::move(id);
    values.insightKey = std::move(insightKey);
    values.workspaceId = std::move(workspaceId);
    // A plain function, not a coroutine: it hands on the service's task, and the values are used
    // up while the URL is built.
    return m_api.getRequest<model::assets::insight::InsightDetailsResponse>(
        url(m_api, ElementConnectEndpoints::getInsight, values),
        [](boost::json::value &&body) { return model::assets::insight::InsightDetailsResponse::fromJson(body); });
}

QCoro::Task<std::optional<ResponseOrFailure>> ElementConnectApiCalls::getInsightFieldsData(QString issueKey)
{
    CallOptions<ResponseOrFailure> options;
    options.className = QStringLiteral("ParseIssuesValues");
    options.data = boost::json::value(fieldConfigurationQuery(issueKey));
    // Both callbacks wrap what they receive in the same type, so a failure comes back as a value
    // and the caller has to tell the two cases apart.
    const ErrorCallback<ResponseOrFailure> onError = [](const ApiFailure &failure) {
        return ResponseOrFailure(failure);
    };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    co_return co_await m_api.post<ResponseOrFailure>(url(m_api, ElementConnectEndpoints::getInsightFieldsData), onError,
                                                     onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::object>> ElementConnectApiCalls::getOptions(boost::json::object body,
                                                                                   QString className)
{
    CallOptions<boost::json::object> options;
    options.className = std::move(className);
    options.data = boost::json::value(std::move(body));
    // The failure's details are dropped here. A caller sees the same empty object as for an answer
    // of {}.
    const ErrorCallback<boost::json::object> onError = [](const ApiFailure &) { return boost::json::object(); };
    const SuccessCallback<boost::json::object> onSuccess = [](const ApiResponse &response) {
        const auto answer = response.bodyValue();
        // A list or a null body throws here instead of passing for an empty set of options.
        if (!answer.is_object())
            throw std::runtime_error("the options answer is not a JSON object");
        // The lambda returns by value, so the object is copied out before the local answer is
        // destroyed.
        return answer.get_object();
    };
    co_return co_await m_api.post<boost::json::object>(url(m_api, ElementConnectEndpoints::getOptions), onError, onSuccess,
                                                       std::move(options));
}

QCoro::Task<std::optional<QList<model::element_connect::ConfigurationModel>>> ElementConnectApiCalls::getConfiguration(
    QStringList fieldIds)
{
    using Configurations = QList<model::element_connect::ConfigurationModel>;
    ElementConnectEndpointValues values;
    values.fieldIds = std::move(fieldIds);
    const SuccessCallback<Configurations> onSuccess = [](const ApiResponse &response) {
        const auto answer = response.bodyValue();
        // if_array gives null for every other kind of JSON, so one test covers an object, a text
        // and a null body. An empty list passes and yields an empty QList, which differs from the
        // missing value of a failed request.
        const auto *entries = answer.if_array();
        if (!entries)
            throw std::runtime_error("the configuration answer is not a JSON list");
        Configurations configurations;
        configurations.reserve(qsizetype(entries->size()));
        // Entries keep the order of the answer and are not matched against the requested ids.
        for (const auto &entry : *entries)
            configurations.append(model::element_connect::ConfigurationModel::fromJson(entry));
        return configurations;
    };
    // No error callback: a failed request completes without a value.
    co_return co_await m_api.get<Configurations>(url(m_api, ElementConnectEndpoints::getConfiguration, values), onSuccess);
}
