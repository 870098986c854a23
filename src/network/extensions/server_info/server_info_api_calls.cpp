/*
 * Reads the Jira version as a list of numbers and the add-on version as text. The two treat
 * trouble differently: getJiraVersion installs an error callback that reports it, while
 * getAddonVersion turns a failed Result into an empty string.
 */
#include "network/extensions/server_info/server_info_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/rest_url.h"
#include "network/extensions/server_info/server_info_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

QCoro::Task<QList<qint64>> ServerInfoApiCalls::getJiraVersion(QString className)
{
    using Versions = QList<qint64>;
    CallOptions<Versions> options;
    options.className = std::move(className);
    // On Cloud the request goes out without the authorization header; elsewhere it carries one.
    options.sendAuthHeader = m_api.currentEnvironment() != EnvironmentType::cloud;
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<Versions>();
    // Built before co_await: GCC 12 destroys temporaries made inside one too early.
    const SuccessCallback<Versions> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        // The kind is checked first because get_object needs an object; the null pointer then
        // stands for both a wrong body and a missing key.
        const auto *numbers = body.is_object() ? body.get_object().if_contains("versionNumbers") : nullptr;
        if (!numbers || !numbers->is_array())
            throw std::runtime_error("the server information has no versionNumbers list");
        Versions list;
        // to_number throws for an entry that is not a number or does not fit, so [9, 12, 0] is
        // read whole and [9, "12"] fails.
        for (const auto &number : numbers->get_array())
            list.append(number.to_number<qint64>());
        return list;
    };
    const auto versions = co_await m_api.get<Versions>(
        getStringPresentation(ServerInfoEndpoints::getJiraVersion, m_api.currentBaseUrl()),
        onSuccess, std::move(options));
    // A request that ends without a value gives an empty list, so check the length before reading
    // the major number.
    co_return versions.value_or(Versions{});
}

QCoro::Task<QString> ServerInfoApiCalls::getAddonVersion(QString servletPath)
{
    // These checks come before the URL is built, so no request is sent in such cases.
    if (!m_api.currentAccount() || m_api.currentEnvironment() == EnvironmentType::cloud || servletPath.isEmpty())
        co_return QString();
    // The parts bring their own slashes: /a/b/ gives /a/b/version.
    const QString target = RestUrl(m_api.currentBaseUrl()).path(servletPath).path(u"version");
    const AnswerReader<QString> reader = [](boost::json::value &&body) {
        const auto *version = body.is_object() ? body.get_object().if_contains("version") : nullptr;
        if (!version || !version->is_string())
            throw std::runtime_error("the add-on answer has no version text");
        return QString::fromUtf8(version->get_string().data(), qsizetype(version->get_string().size()));
    };
    const Result<QString> answer = co_await m_api.getRequest<QString>(target, reader);
    co_return answer.hasValue() ? answer.value() : QString();
}
