/*
 * Lists, adds and removes an issue's watchers. The local url() helper fills in the current base
 * URL and environment for each request. Adding and removing differ in where the user travels: in
 * the body to add, in the query to remove.
 */
#include "network/extensions/issues/watches_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/issues/issues_endpoints.h"

namespace {
QString url(const ApiService &api, WatchesEndpoints endpoint, const QString &issueKey,
            const std::optional<QString> &user = std::nullopt)
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), issueKey, user);
}
} // namespace

WatchesApiCalls::WatchesApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<model::WatchersResponse>> WatchesApiCalls::fetchWatchers(QString issueKey)
{
    return m_api.getRequest<model::WatchersResponse>(
        url(m_api, WatchesEndpoints::getWatchers, issueKey),
        [](boost::json::value &&body) { return model::WatchersResponse::fromJson(body); });
}

QCoro::Task<Result<Nothing>> WatchesApiCalls::addWatcher(QString issueKey, QString user)
{
    // A JSON string, escaped: a quote in the name can't change the body.
    TypedOptions options;
    options.bodyData = JsonBody::string(user);
    return m_api.postRequest<Nothing>(url(m_api, WatchesEndpoints::addWatcher, issueKey), &ignoreBody, std::move(options));
}

// The user goes into the address, as accountId on Cloud and as username on Data Center, so the
// caller must pass the kind of id that fits the current environment.
QCoro::Task<Result<Nothing>> WatchesApiCalls::removeWatcher(QString issueKey, QString user)
{
    return m_api.deleteRequest<Nothing>(url(m_api, WatchesEndpoints::removeWatcher, issueKey, user), &ignoreBody);
}
