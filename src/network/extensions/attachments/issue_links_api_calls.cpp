/*
 * Reads link types, creates links and deletes them through ApiService. Reading and creating each
 * exist in two styles: one uses callbacks and gives an optional value, the other gives a Result
 * that keeps the error. Both creating methods get their request body from linkBody, so the
 * direction of a link is decided in one place.
 */
#include "network/extensions/attachments/issue_links_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_endpoints.h"
#include "network/extensions/environment_type.h"

#include <QVariant>

#include <boost/json.hpp>

IssueLinksApiCalls::IssueLinksApiCalls(ApiService &api)
    : m_api(api)
{
}

// With other "A-1" and this "B-2", an inward link puts A-1 under "inwardIssue" and B-2 under
// "outwardIssue"; an outward link swaps them. The type id is a JSON value and is stored as it
// comes, including null.
boost::json::object IssueLinksApiCalls::linkBody(const boost::json::value &typeId, bool inward,
                                                 const QString &otherIssueKey, const QString &thisIssueKey)
{
    const QString &inwardKey = inward ? otherIssueKey : thisIssueKey;
    const QString &outwardKey = inward ? thisIssueKey : otherIssueKey;
    boost::json::object body;
    body["type"] = boost::json::object{{"id", typeId}};
    body["inwardIssue"] = boost::json::object{{"key", JsonBody::string(inwardKey)}};
    body["outwardIssue"] = boost::json::object{{"key", JsonBody::string(outwardKey)}};
    return body;
}

QCoro::Task<std::optional<QList<model::IssueLinkTypeResponse>>> IssueLinksApiCalls::fetchIssueLinkTypes()
{
    using Entries = QList<model::IssueLinkTypeResponse>;
    CallOptions<Entries> options;
    options.className = QStringLiteral("LinkedIssueIntegration");
    // A failed call gives an empty list, so the caller cannot tell it from a site without link
    // types. getIssueLinkTypes keeps the error.
    options.onErrorCallbackFunction = [](const ApiFailure &) { return Entries{}; };
    // Callbacks are built before co_await: GCC 12 destroys temporaries made inside one too early.
    const SuccessCallback<Entries> onSuccess = [](const ApiResponse &response) {
        return model::IssueLinkTypeResponse::fromLinkTypes(
            model::IssueLinkTypesResponse::fromJson(response.bodyValue()).issueLinkTypes);
    };
    co_return co_await m_api.get<Entries>(
        getStringPresentation(IssueLinksEndpoints::getIssueLinkTypes, m_api.currentBaseUrl()),
        onSuccess, std::move(options));
}

// Asks the same address as fetchIssueLinkTypes but returns the link types as read, without
// splitting them into direction entries.
QCoro::Task<Result<model::IssueLinkTypesResponse>> IssueLinksApiCalls::getIssueLinkTypes()
{
    return m_api.getRequest<model::IssueLinkTypesResponse>(
        getStringPresentation(IssueLinksEndpoints::getIssueLinkTypes, m_api.currentBaseUrl()),
        &model::IssueLinkTypesResponse::fromJson);
}

QCoro::Task<std::optional<QVariant>> IssueLinksApiCalls::linkIssues(boost::json::object linkType,
                                                                    QString otherIssueKey, QString thisIssueKey,
                                                                    QString className)
{
    const auto *id = linkType.if_contains("id");
    const auto *inward = linkType.if_contains("inward");
    CallOptions<QVariant> options;
    options.className = std::move(className);
    // A missing id is sent as JSON null. Only a JSON true under "inward" makes the link inward; a
    // missing key, false or a text makes it outward.
    options.data = boost::json::value(linkBody(id ? *id : boost::json::value(nullptr),
                                               inward && inward->is_bool() && inward->get_bool(), otherIssueKey,
                                               thisIssueKey));
    const ErrorCallback<QVariant> onError = [](const ApiFailure &failure) -> QVariant {
        // Without a response the body is null, so no messages are found and the exception below
        // carries the failure's text.
        const auto body = failure.response ? failure.response->bodyValue() : boost::json::value(nullptr);
        const auto *messages = JsonBody::member(body, "errorMessages");
        if (!messages || !messages->is_array())
            throw ApiException(QStringLiteral("Error ") + failure.text());
        const auto &list = messages->get_array();
        // Only the first message is returned, and an empty list gives an empty text. The caller
        // therefore gets a text after a refusal and a number after a success.
        return list.empty() ? QString() : JsonBody::text(list.front());
    };
    const SuccessCallback<QVariant> onSuccess = [](const ApiResponse &response) {
        // A response without a status code is reported as 0.
        return QVariant(response.statusCode.value_or(0));
    };
    co_return co_await m_api.post<QVariant>(
        getStringPresentation(IssueLinksEndpoints::addIssueLink, m_api.currentBaseUrl()),
        onError, onSuccess, std::move(options));
}

// The direction depends on whether `inward` is present, not on what it holds, so an empty text
// would still count as inward. Unlike linkIssues, a failure stays in the Result.
QCoro::Task<Result<Nothing>> IssueLinksApiCalls::linkIssue(model::IssueLinkType linkType, QString otherIssueKey,
                                                           QString thisIssueKey)
{
    TypedOptions options;
    options.bodyData = boost::json::value(
        linkBody(jsonText(linkType.id), linkType.inward.has_value(), otherIssueKey, thisIssueKey));
    return m_api.postRequest<Nothing>(getStringPresentation(IssueLinksEndpoints::addIssueLink, m_api.currentBaseUrl()),
                                      &ignoreBody, std::move(options));
}

QCoro::Task<Result<Nothing>> IssueLinksApiCalls::deleteIssueLink(QString linkId)
{
    return m_api.deleteRequest<Nothing>(
        getStringPresentation(IssueLinksEndpoints::deleteIssueLink, m_api.currentBaseUrl(), std::move(linkId)),
        &ignoreBody);
}
