/*
 * Changes the user's own profile through PUT requests. The profile and signature updates build a
 * JSON body and hand it to putProfile, which sends it and reads the updated user from the answer;
 * the password change sends the caller's body as it is and reads nothing back. The ApiService is
 * held by reference and must outlive this object and its running tasks.
 */
#include "network/extensions/profile/profile_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/common/site_helpers.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/json_body.h"
#include "network/extensions/profile/profile_endpoints.h"

#include <boost/json.hpp>

ProfileApiCalls::ProfileApiCalls(ApiService &api)
    : m_api(api)
{
}

// Both arguments are taken by value, so the coroutine frame owns them during the request; the two
// callers are plain functions whose locals are gone by then.
QCoro::Task<std::optional<model::JiraUser>> ProfileApiCalls::putProfile(QString url, boost::json::object body)
{
    CallOptions<model::JiraUser> options;
    options.className = QStringLiteral("JiraRepositories");
    options.isPostDataRequired = false;
    options.data = boost::json::value(std::move(body));
    options.onSuccessCallbackFunction = [](const ApiResponse &response) {
        return model::JiraUser::fromJson(response.bodyValue());
    };
    options.onErrorCallbackFunction = ErrorCallbacks::commonError<model::JiraUser>();
    co_return co_await m_api.put<model::JiraUser>(std::move(url), std::move(options));
}

QCoro::Task<std::optional<model::JiraUser>> ProfileApiCalls::updateUserProfile(QString emailAddress,
                                                                               QString displayName, QString password)
{
    boost::json::object body;
    const std::pair<const char *, const QString &> entries[] = {
        {"emailAddress", emailAddress}, {"displayName", displayName}, {"password", password}};
    // An empty text stays out of the body: with only displayName filled, the body holds that one
    // member, and with all three empty it is {}.
    for (const auto &[key, text] : entries) {
        if (!text.isEmpty())
            body[key] = JsonBody::string(text);
    }
    return putProfile(getStringPresentation(ProfileEndpoints::updateUserProfile, m_api.currentBaseUrl(),
                                            m_api.currentEnvironment()),
                      std::move(body));
}

QCoro::Task<std::optional<model::JiraUser>> ProfileApiCalls::updateUserSignature(QString signature)
{
    boost::json::object body;
    // Set even when the signature is empty, unlike the fields in updateUserProfile.
    body["signature"] = JsonBody::string(signature);
    return putProfile(getStringPresentation(ProfileEndpoints::updateSignature, m_api.currentBaseUrl(), m_api.currentEnvironment()),
                      std::move(body));
}

QCoro::Task<std::optional<QList<QString>>> ProfileApiCalls::updatePassword(QString siteUrl, QString username,
                                                                           boost::json::value body)
{
    // siteUrl only selects the Cloud or the Data Center resource; the address starts with the
    // service's current base URL.
    const auto environment = SiteHelpers::isCloud(siteUrl) ? EnvironmentType::cloud : EnvironmentType::dataCenter;
    using Empty = QList<QString>;
    CallOptions<Empty> options;
    options.className = QStringLiteral("ChangePassword");
    options.isPostDataRequired = false;
    options.data = std::move(body);
    options.onSuccessCallbackFunction = [](const ApiResponse &) { return Empty{}; };
    options.onErrorCallbackFunction = ErrorCallbacks::commonError<Empty>();
    co_return co_await m_api.put<Empty>(
        getStringPresentation(ProfileEndpoints::updatePassword, m_api.currentBaseUrl(), environment, username),
        std::move(options));
}
