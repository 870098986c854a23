/*
 * Posts a new web link for an issue and gives back the answer or the failure in one variant. The
 * link is nested under "object" in the body, the address comes from the shared endpoint function,
 * and two callbacks wrap the two outcomes.
 */
#include "network/extensions/issues/remote_links_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/issues/issues_endpoints.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

RemoteLinksApiCalls::RemoteLinksApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<std::optional<ResponseOrFailure>> RemoteLinksApiCalls::addRemoteLink(QString issueKey, QString summary,
                                                                                 QString url, QString title)
{
    CallOptions<ResponseOrFailure> options;
    options.className = QStringLiteral("SingleIssueCard");
    boost::json::object link;
    link["url"] = JsonBody::string(url);
    link["title"] = JsonBody::string(title);
    link["summary"] = JsonBody::string(summary);
    options.data = boost::json::value(boost::json::object{{"object", std::move(link)}});
    // Both callbacks give the same variant type, so a refused link reaches the caller as a value
    // it has to inspect.
    const ErrorCallback<ResponseOrFailure> onError = [](const ApiFailure &failure) {
        return ResponseOrFailure(failure);
    };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    // A local of the coroutine, so it stays alive until the awaited post has finished.
    const QString target = getStringPresentation(RemoteLinksEndpoints::addRemoteLink, m_api.currentBaseUrl(), issueKey);
    co_return co_await m_api.post<ResponseOrFailure>(target, onError, onSuccess, std::move(options));
}
