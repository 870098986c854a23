#include "screens/login/validate_url/validate_url_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/scoped_singleton.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/runtime_permissions.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/validate_url/url_cleaner.h"
#include "screens/login/validate_url/validate_url_bloc.h"


namespace {

struct ValidateUrlKindName
{
    QString operator()(const ValidateUrlInitial &) const { return QStringLiteral("Initial"); }
    QString operator()(const ValidateUrlBasicLoading &) const { return QStringLiteral("BasicLoading"); }
    QString operator()(const ValidateUrlSSOLoading &) const { return QStringLiteral("SSOLoading"); }
    QString operator()(const ValidateUrlEmpty &) const { return QStringLiteral("Empty"); }
    QString operator()(const ValidateUrlError &) const { return QStringLiteral("Error"); }
    QString operator()(const ValidateUrlGoToWebView &) const { return QStringLiteral("GoToWebView"); }
    QString operator()(const ValidateUrlGoToCredentials &) const { return QStringLiteral("GoToCredentials"); }
    QString operator()(const ValidateUrlGoToGenerateToken &) const { return QStringLiteral("GoToGenerateToken"); }
    QString operator()(const ValidateBrandUrl &) const { return QStringLiteral("BrandUrl"); }
};

StateView validateUrlView(const ValidateUrlState &state)
{
    return StateView{std::visit(ValidateUrlKindName{}, state.value), {}};
}

QVariantMap webViewArguments(const QString &title, const QString &url, const std::optional<ClientCertificate> &certificate)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("username"), QString()},
            {QStringLiteral("loginUrl"), url},
            {QStringLiteral("siteUrl"), url},
            {QStringLiteral("certificateId"), certificate ? certificate->id.value_or(-1) : qint64(-1)}};
}

} // namespace

const QString ValidateUrlAdapter::certificateDetectedText = QStringLiteral(
    "Client certificate detected. Your URL has a client certificate, and we are using it automatically to ensure a "
    "secure connection.");

const QString ValidateUrlAdapter::certificateFailedText =
    QStringLiteral("The app failed to connect to the server due to an SSL certificate validation error.");

ValidateUrlAdapter::ValidateUrlAdapter(ValidateUrlBloc &bloc, CertificatesManager &certificates,
                                       CertificatesManagerUi &certificateSheets, BrandConfig brandConfig,
                                       Navigator &navigator, Toasts &toasts, ToastBars &toastBars, Clock &clock,
                                       Dialogs &dialogs, AnalyticsManager &analytics, Translate translate,
                                       RuntimePermissions &permissions, QObject *parent)
    : LoginScreenAdapter(navigator, toasts, dialogs, analytics, std::move(translate), parent)
    , m_bloc(bloc)
    , m_certificates(certificates)
    , m_certificateSheets(certificateSheets)
    , m_brandConfig(std::move(brandConfig))
    , m_toastBars(toastBars)
    , m_clock(clock)
    , m_permissions(permissions)
{
    followStates(bloc, LoginScreenNames::url, validateUrlView, [this](const auto &state) { react(state); });
}

ValidateUrlAdapter::~ValidateUrlAdapter()
{
    m_toastBars.remove(m_noticeId);
}

ValidateUrlAdapter *ValidateUrlAdapter::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<ValidateUrlAdapter>(engine);
}

LoginType ValidateUrlAdapter::loginType() const
{
    const std::optional<ConfigModel> brand = m_brandConfig ? m_brandConfig() : std::nullopt;
    return brand ? brand->loginType : LoginType::BASIC;
}

bool ValidateUrlAdapter::basicLoginShown() const
{
    return loginType() != LoginType::SSO;
}

bool ValidateUrlAdapter::ssoLoginShown() const
{
    return loginType() != LoginType::BASIC;
}

bool ValidateUrlAdapter::urlFieldEnabled() const
{
    const std::optional<ConfigModel> brand = m_brandConfig ? m_brandConfig() : std::nullopt;
    return !brand || brand->fixedServerUrl.isEmpty() || brand->serverUrlEditable || m_failed;
}

QString ValidateUrlAdapter::ssoTitle() const
{
    return text(QStringLiteral("ssoLoginUsingWeb"), QStringLiteral("SSO login using web"));
}

void ValidateUrlAdapter::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT fieldChanged();
}

QString ValidateUrlAdapter::opened(const QString &accountBaseUrl, const QString &accountUsername)
{
    m_reloginBaseUrl = accountBaseUrl;
    m_reloginUsername = accountUsername;
    [[maybe_unused]] QCoro::Task<RuntimePermissions::Status> storage =
        m_permissions.request(RuntimePermissions::Permission::Storage);
    reset();
    const std::optional<ConfigModel> brand = m_brandConfig ? m_brandConfig() : std::nullopt;
    const QString fixed = brand ? brand->fixedServerUrl : QString();
    if (!fixed.isEmpty() && !brand->serverUrlEditable)
        validateGivenUrl(fixed);
    return accountBaseUrl.isEmpty() ? fixed : accountBaseUrl;
}

void ValidateUrlAdapter::done(const QString &url)
{
    if (kind() == QLatin1String("BasicLoading"))
        return;
    if (loginType() == LoginType::SSO)
        ssoLogin(url);
    else
        basicLogin(url);
}

void ValidateUrlAdapter::basicLogin(const QString &url)
{
    QVariantMap properties{{QStringLiteral("url"), UrlCleaner::forAnalytics(url)}};
    m_analytics.logEvent(properties, AnalyticsEventKey::basicLoginButton);
    m_bloc.add(BasicLoginButtonPressed{url, m_certificate});
}

void ValidateUrlAdapter::ssoLogin(const QString &url)
{
    QVariantMap properties{{QStringLiteral("url"), UrlCleaner::forAnalytics(url)}};
    m_analytics.logEvent(properties, AnalyticsEventKey::ssoLoginButton);
    m_bloc.add(SsoLoginButtonPressed{url, m_certificate});
}

void ValidateUrlAdapter::howToLogin()
{
    m_analytics.logEvent(AnalyticsEventKey::howToLogin);
    showLoginSteps();
}

void ValidateUrlAdapter::validateGivenUrl(const QString &url)
{
    m_bloc.add(ValidateGivenUrl{url, m_certificate});
}

void ValidateUrlAdapter::reset()
{
    setCertificate(std::nullopt);
    setFailed(false);
    m_bloc.reset();
}

void ValidateUrlAdapter::urlEdited(const QString &url)
{
    std::optional<ClientCertificate> linked = m_certificates.getCertificateFromUrl(url);
    if (!linked || linked == m_certificate)
        return;
    setCertificate(std::move(linked));
    ToastBars::Bar bar;
    bar.message = certificateDetectedText;
    bar.animationMs = 700;
    showNotice(std::move(bar));
}

void ValidateUrlAdapter::showNotice(ToastBars::Bar bar)
{
    m_toasts.hide();
    m_toastBars.removeAll();
    m_noticeId = m_toastBars.show(std::move(bar));
    m_noticeEnd = m_clock.schedule(kNoticeMs, this, [this] { m_toastBars.remove(m_noticeId); });
}

void ValidateUrlAdapter::configureCertificate()
{
    // A certificate the list closes with becomes the choice; a dismissed list changes nothing.
    run(m_certificateSheets.showCertificatesListPicker(true, m_certificate),
        [this](std::optional<ClientCertificate> choice) {
            if (choice)
                setCertificate(std::move(choice));
        });
}

void ValidateUrlAdapter::setCertificate(std::optional<ClientCertificate> certificate)
{
    if (certificate == m_certificate)
        return;
    m_certificate = std::move(certificate);
    Q_EMIT certificateChanged();
}

void ValidateUrlAdapter::react(const ValidateUrlState &state)
{
    if (const auto *go = state.as<ValidateUrlGoToCredentials>()) {
        // Another site than the account's starts without its user name.
        const QString username = go->url == m_reloginBaseUrl ? m_reloginUsername : QString();
        m_navigator.push(LoginScreenNames::credentials,
                         {{QStringLiteral("siteUrl"), go->url}, {QStringLiteral("username"), username}});
    } else if (const auto *token = state.as<ValidateUrlGoToGenerateToken>()) {
        m_navigator.push(LoginScreenNames::generateToken, {{QStringLiteral("siteUrl"), token->url},
                                                           {QStringLiteral("customDomainUrl"), token->customDomainUrl},
                                                           {QStringLiteral("personalAccessToken"), false}});
    } else if (const auto *web = state.as<ValidateUrlGoToWebView>()) {
        m_navigator.push(LoginScreenNames::webView, webViewArguments(ssoTitle(), web->url, m_certificate));
    } else if (const auto *brand = state.as<ValidateBrandUrl>()) {
        if (loginType() == LoginType::SSO)
            m_navigator.replace(LoginScreenNames::webView, webViewArguments(ssoTitle(), brand->url, m_certificate));
        else if (brand->isCloud)
            m_navigator.replace(LoginScreenNames::generateToken, {{QStringLiteral("siteUrl"), brand->url},
                                                                  {QStringLiteral("personalAccessToken"), false}});
        else
            m_navigator.replace(LoginScreenNames::credentials, {{QStringLiteral("siteUrl"), brand->url}});
    } else if (state.as<ValidateUrlEmpty>()) {
        Toasts::Options options;
        options.length = Toasts::Length::Long;
        m_toasts.show(text(QStringLiteral("pleaseEnterUrl"), QStringLiteral("Please enter a URL")), options);
    } else if (const auto *error = state.as<ValidateUrlError>()) {
        setFailed(true);
        if (error->error == QLatin1String("sslCertError")) {
            ToastBars::Bar bar;
            bar.message = text(QStringLiteral("sslCertificateValidationError"), certificateFailedText);
            bar.actionLabel = text(QStringLiteral("configure"), QStringLiteral("Configure"));
            // The adapter removes its notice when it goes, so the action never outlives it.
            bar.onAction = [this] { configureCertificate(); };
            showNotice(std::move(bar));
            return;
        }
        const QString message = error->error == QLatin1String("loginThroughSSO")
            ? text(QStringLiteral("trySSOSolution"),
                   QStringLiteral("This site signs in through single sign-on: try the single sign-on button."))
            : text(QStringLiteral("wrongURL"), ValidateUrlBloc::notCorrectText);
        QCoro::Task<Dialogs::Answer> answer =
            m_dialogs.alertDialog(text(QStringLiteral("invalidURL"), QStringLiteral("Invalid URL")), message,
                                  DialogButtons{QStringLiteral("ok"), QStringLiteral("help")});
        // The alert's "help" button opens the login steps; "ok" only closes it.
        run(std::move(answer), [this](Dialogs::Answer given) {
            if (given == Dialogs::Answer::Submitted)
                howToLogin();
        });
    }
}
