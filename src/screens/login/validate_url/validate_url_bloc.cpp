#include "screens/login/validate_url/validate_url_bloc.h"

#include "network/api_repository/authenticate_user.h"
#include "network/common/site_helpers.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/validate_url/url_cleaner.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

Q_LOGGING_CATEGORY(lcValidateUrl, "trelliq.login.url")

namespace {

QString textOf(const boost::json::value &info, const char *key)
{
    const auto *object = info.if_object();
    const auto *value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()))
                                       : QString();
}

QString errorTextOf(const LoginFailure &failure)
{
    if (failure.text.contains(QLatin1String("loginThroughSSO")))
        return QStringLiteral("loginThroughSSO");
    if (failure.text.contains(QLatin1String("No required SSL certificate was sent")))
        return QStringLiteral("sslCertError");
    return ValidateUrlBloc::notCorrectText;
}

// The site may name its own address, but not move the login to another host,
// to plain http, or to another port: the credentials go to the address used.
bool keepsTheSite(const QUrl &answered, const QUrl &named)
{
    if (!named.isValid() || named.host().compare(answered.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString from = answered.scheme().toLower();
    const QString to = named.scheme().toLower();
    if (from != to)
        return from == QLatin1String("http") && to == QLatin1String("https");
    const int defaultPort = from == QLatin1String("https") ? 443 : 80;
    return named.port(defaultPort) == answered.port(defaultPort);
}

} // namespace

const QString ValidateUrlBloc::notCorrectText = QStringLiteral(
    "The URL you entered is not correct, please double check and make sure it is exactly the same URL you see in your browser.");

ValidateUrlBloc::ValidateUrlBloc(CertificatesManager &certificates, ApiService &api)
    : Bloc(ValidateUrlState{})
    , m_certificates(certificates)
    , m_authenticate(api)
{
}

void ValidateUrlBloc::reset()
{
    m_url.clear();
    deliver(ValidateUrlInitial{});
}

void ValidateUrlBloc::deliver(ValidateUrlKind kind)
{
    emit(ValidateUrlState{std::move(kind), ++m_serial});
}

QCoro::Task<> ValidateUrlBloc::onEvent(ValidateUrlEvent event)
{
    if (auto *basic = std::get_if<BasicLoginButtonPressed>(&event))
        co_await basicLogin(std::move(*basic));
    else if (auto *sso = std::get_if<SsoLoginButtonPressed>(&event))
        co_await ssoLogin(std::move(*sso));
    else
        co_await validateGivenUrl(std::get<ValidateGivenUrl>(std::move(event)));
}

QCoro::Task<> ValidateUrlBloc::basicLogin(BasicLoginButtonPressed event)
{
    deliver(ValidateUrlBasicLoading{});
    if (event.url.isEmpty()) {
        deliver(ValidateUrlEmpty{});
        co_return;
    }
    const QString cleaned = UrlCleaner::cleanAndSetUrl(event.url);
    if (UrlCleaner::isIpAddress(cleaned)) {
        // Not probed, but every later call needs a scheme.
        deliver(ValidateUrlGoToCredentials{UrlCleaner::withScheme(cleaned)});
        co_return;
    }
    const bool typedScheme = UrlCleaner::hasScheme(cleaned);
    const QString probed = UrlCleaner::withScheme(cleaned);
    std::exception_ptr failed;
    try {
        auto request = m_authenticate.validateURLServerInfo(probed, QString(), event.certificate, &m_certificates);
        const ServerInfoProbe probe = co_await std::move(request);
        QString url = probed;
        QString customDomainUrl;
        const QString displayUrl = textOf(probe.response, "displayUrl");
        const QString baseUrl = textOf(probe.response, "baseUrl");
        if (!probe.redirectedURL.isEmpty()) {
            url = probe.redirectedURL;
        } else if (!displayUrl.isEmpty() && !baseUrl.isEmpty()) {
            if (keepsTheSite(QUrl(probed), QUrl(baseUrl))) {
                url = baseUrl;
                customDomainUrl = displayUrl;
            } else {
                qCWarning(lcValidateUrl) << "the site names another host, scheme or port as its base URL; kept"
                                         << QUrl(probed).host();
            }
        }
        if (!typedScheme)
            url = (QStringLiteral("https://") + cleaned).trimmed().toLower();
        if (SiteHelpers::isCloud(url))
            deliver(ValidateUrlGoToGenerateToken{url, customDomainUrl});
        else
            deliver(ValidateUrlGoToCredentials{url});
        co_return;
    } catch (...) {
        failed = std::current_exception();
    }
    const LoginFailure failure = LoginFailure::of(failed);
    if (failure.statusCode == 401 && !SiteHelpers::isCloud(probed)) {
        // A Data Center site that wants a login before it tells about itself.
        deliver(ValidateUrlGoToCredentials{probed});
        co_return;
    }
    qCWarning(lcValidateUrl) << "the site probe failed:" << failure.statusCode;
    deliver(ValidateUrlError{errorTextOf(failure)});
}

QCoro::Task<> ValidateUrlBloc::ssoLogin(SsoLoginButtonPressed event)
{
    deliver(ValidateUrlSSOLoading{});
    if (event.url.isEmpty()) {
        deliver(ValidateUrlEmpty{});
        co_return;
    }
    if (UrlCleaner::hasScheme(event.url)) {
        deliver(ValidateUrlGoToWebView{event.url});
        co_return;
    }
    const QString probed = UrlCleaner::withScheme(event.url);
    std::exception_ptr failed;
    try {
        auto request = m_authenticate.validateURLServerInfo(probed, QString(), event.certificate, &m_certificates);
        co_await std::move(request);
        m_url = probed.trimmed().toLower();
        deliver(ValidateUrlGoToWebView{m_url});
        co_return;
    } catch (...) {
        failed = std::current_exception();
    }
    const LoginFailure failure = LoginFailure::of(failed);
    qCWarning(lcValidateUrl) << "the single-sign-on site probe failed:" << failure.statusCode;
    deliver(ValidateUrlError{errorTextOf(failure)});
}

QCoro::Task<> ValidateUrlBloc::validateGivenUrl(ValidateGivenUrl event)
{
    deliver(ValidateUrlBasicLoading{});
    try {
        auto request = m_authenticate.validateURLServerInfo(event.url, QString(), event.certificate, &m_certificates);
        const ServerInfoProbe probe = co_await std::move(request);
        const QString url = probe.redirectedURL.isEmpty() ? event.url : probe.redirectedURL;
        deliver(ValidateBrandUrl{url, SiteHelpers::isCloud(url)});
    } catch (...) {
        deliver(ValidateUrlError{QString()});
    }
}
