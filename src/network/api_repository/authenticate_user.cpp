#include "network/api_repository/authenticate_user.h"

#include "network/app_service/api_service.h"
#include "network/app_service/http_client.h"
#include "network/certificates_manager/certificates_manager.h"
#include "network/common/auth_headers.h"
#include "network/common/site_helpers.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/rest_url.h"
#include "network/extensions/server_info/server_info_endpoints.h"

#include <QDebug>

#include <boost/json.hpp>

namespace {
template<typename R>
CallOptions<R> probeOptions(const ApiService &api, const QString &siteUrl, HeaderMap headers)
{
    CallOptions<R> options;
    options.className = QStringLiteral("AuthenticateUser");
    options.headers = std::move(headers);
    options.httpClient = api.loginClient();
    options.credentialSite = QUrl(siteUrl);
    options.isLogin = true;
    options.sendAuthHeader = false;
    options.onErrorCallbackFunction = ErrorCallbacks::rethrowing<R>();
    return options;
}

void requireOk(const ApiResponse &response)
{
    const int status = response.statusCode.value_or(0);
    if (status != 200)
        throw ApiException(SiteHelpers::checkApiError(QString::number(status)));
}

QString originOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::StripTrailingSlash);
}

/// The origin to adopt from the first redirect, or the empty text. Throws
/// when the redirect leaves the host or drops from https to http.
QString adoptedOrigin(const QString &siteUrl, const ApiResponse &response)
{
    if (response.redirects.isEmpty())
        return {};
    const QUrl site(siteUrl);
    const QUrl target(response.redirects.first().location);
    if (!target.isValid() || target.host().isEmpty())
        return {};
    const bool sameHost = target.host().compare(site.host(), Qt::CaseInsensitive) == 0;
    const bool downgrade = site.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
    if (!sameHost || downgrade)
        throw ApiException(AuthenticateUser::redirectRefusedText(siteUrl, originOf(target)));
    return originOf(target);
}
} // namespace

const QString &AuthenticateUser::sessionPath()
{
    static const QString path = QStringLiteral("/rest/auth/1/session");
    return path;
}

QString AuthenticateUser::redirectRefusedText(const QString &from, const QString &to)
{
    return QStringLiteral("The site %1 redirected to %2. For your safety the app does not follow it: "
                          "enter the address of your Jira site directly.")
        .arg(from, to);
}

QCoro::Task<ServerInfoProbe> AuthenticateUser::validateURLServerInfo(QString siteUrl, QString cookie,
                                                                     std::optional<ClientCertificate> certificate,
                                                                     CertificatesManager *certificates)
{
    m_api.setLoginClient(CertificatesManager::getHttpClientFromCertificate(m_api, certificate, QUrl(siteUrl)));
    HeaderMap headers;
    if (!cookie.isEmpty())
        headers.set(QStringLiteral("Cookie"), cookie);
    auto options = probeOptions<ServerInfoProbe>(m_api, siteUrl, std::move(headers));
    const QString url = getStringPresentation(ServerInfoEndpoints::getJiraVersion, siteUrl);
    const SuccessCallback<ServerInfoProbe> onSuccess = [siteUrl](const ApiResponse &response) {
        const auto body = response.bodyValue();
        const auto *object = body.if_object();
        if (!object || !object->contains("baseUrl"))
            throw ApiException(QStringLiteral("loginThroughSSO"));
        return ServerInfoProbe{body, adoptedOrigin(siteUrl, response)};
    };
    auto request = m_api.get<ServerInfoProbe>(url, onSuccess, std::move(options));
    const auto probe = co_await std::move(request);
    if (!probe)
        throw ApiException(QStringLiteral("loginThroughSSO"));
    if (certificate && certificates) {
        // Awaited, so that the link is stored before the login goes on and
        // no write outlives the probe; a link that fails does not fail it.
        try {
            co_await certificates->linkCertificate(siteUrl, *certificate);
        } catch (const std::exception &error) {
            qWarning() << "the certificate could not be linked to the site:" << error.what();
        }
    }
    co_return *probe;
}

QCoro::Task<UserValidity> AuthenticateUser::checkUserValidity(QString siteUrl, QString value, HeaderMap headers)
{
    RestUrl url(siteUrl);
    url.path(u"/rest/api/2/user");
    url.query(SiteHelpers::isCloud(siteUrl) ? u"accountId" : u"username", value);
    const auto result = co_await m_api.get<UserValidity>(
        url,
        [](const ApiResponse &response) {
            requireOk(response);
            for (const QString &type : response.headers.values(QStringLiteral("content-type"))) {
                if (type.contains(QLatin1String("text/html")))
                    return UserValidity{true, std::nullopt};
            }
            return UserValidity{false, model::JiraUser::fromJson(response.bodyValue())};
        },
        probeOptions<UserValidity>(m_api, siteUrl, std::move(headers)));
    co_return result.value_or(UserValidity{});
}

QCoro::Task<CurrentUserProbe> AuthenticateUser::getUserViaAccountId(QString siteUrl, HeaderMap headers)
{
    using Answer = std::pair<int, CurrentUserProbe>;
    auto options = probeOptions<Answer>(m_api, siteUrl, std::move(headers));
    options.onErrorCallbackFunction = ErrorCallbacks::commonError<Answer>();
    const auto result = co_await m_api.get<Answer>(
        RestUrl(siteUrl).path(u"/rest/gadget/1.0/currentUser"),
        [](const ApiResponse &response) {
            QString accountId = response.headers.value(QStringLiteral("x-aaccountid")).value_or(QString());
            if (accountId == QLatin1String("anonymous"))
                accountId.clear();
            return Answer{response.statusCode.value_or(0), CurrentUserProbe{response.bodyValue(), accountId}};
        },
        std::move(options));
    // Another success status than 200 fails with the empty text.
    if (!result || result->first != 200)
        throw ApiException(QString());
    co_return result->second;
}

QCoro::Task<model::JiraUser> AuthenticateUser::authenticateUserSession(QString siteUrl, HeaderMap headers)
{
    const QString url = RestUrl(siteUrl).path(sessionPath());
    const SuccessCallback<model::JiraUser> onSuccess = [](const ApiResponse &response) {
        requireOk(response);
        return model::JiraUser::fromJson(response.bodyValue());
    };
    auto request = m_api.get<model::JiraUser>(url, onSuccess, probeOptions<model::JiraUser>(m_api, siteUrl, std::move(headers)));
    const auto result = co_await std::move(request);
    if (!result)
        throw ApiException(SiteHelpers::checkApiError(QString()));
    co_return *result;
}

QCoro::Task<CustomerCheck> AuthenticateUser::checkCustomer(QString siteUrl, QString userName, QString password)
{
    CallOptions<CustomerCheck> options;
    options.headers.set(QStringLiteral("Authorization"),
                        AuthHeaders::buildBasicWithEncodedString(userName + QLatin1Char(':') + password));
    options.data = boost::json::object{{"models", boost::json::array{"user"}}};
    // The body holds no secret, but the probe's record needs no payload.
    options.isPostDataRequired = false;
    options.httpClient = m_api.loginClient();
    options.credentialSite = QUrl(siteUrl);
    options.sendAuthHeader = false;
    const auto result = co_await m_api.post<CustomerCheck>(
        RestUrl(siteUrl).path(u"/rest/servicedesk/1/customer/models"), ErrorCallbacks::rethrowing<CustomerCheck>(),
        [](const ApiResponse &response) {
            requireOk(response);
            return CustomerCheck::fromJson(response.bodyValue());
        },
        std::move(options));
    co_return result.value_or(CustomerCheck{});
}
