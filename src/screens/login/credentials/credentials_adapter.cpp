#include "screens/login/credentials/credentials_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "core/injections/scoped_singleton.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/validate_url/url_cleaner.h"

#include <QUrl>

namespace {

struct CredentialsKindName
{
    QString operator()(const CredentialsInitial &) const { return QStringLiteral("Initial"); }
    QString operator()(const CredentialsLoading &) const { return QStringLiteral("Loading"); }
    QString operator()(const CredentialsEmpty &) const { return QStringLiteral("Empty"); }
    QString operator()(const CredentialsError &) const { return QStringLiteral("Error"); }
    QString operator()(const CredentialCheckUser &) const { return QStringLiteral("CheckUser"); }
    QString operator()(const CredentialsSuccess &) const { return QStringLiteral("Success"); }
};

StateView credentialsView(const CredentialsState &state)
{
    return StateView{std::visit(CredentialsKindName{}, state.value), {}};
}

const DialogButtons kOkOnly{QString(), QStringLiteral("ok")};

} // namespace

CredentialsAdapter::CredentialsAdapter(CredentialsBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                                       AnalyticsManager &analytics, Translate translate, UrlOpener &urls,
                                       QObject *parent)
    : LoginScreenAdapter(navigator, toasts, dialogs, analytics, std::move(translate), parent)
    , m_bloc(bloc)
    , m_urls(urls)
{
    followStates(bloc, LoginScreenNames::credentials, credentialsView, [this](const auto &state) { react(state); });
}

CredentialsAdapter *CredentialsAdapter::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<CredentialsAdapter>(engine);
}

void CredentialsAdapter::login(const QString &username, const QString &password, const QString &siteUrl)
{
    QVariantMap properties{{QStringLiteral("url"), UrlCleaner::forAnalytics(siteUrl)}};
    m_analytics.logEvent(properties, AnalyticsEventKey::credentialsLoginButton);
    m_bloc.add(LoginOnPressed{username, password, siteUrl});
}

void CredentialsAdapter::opened()
{
    m_analytics.logEvent(AnalyticsEventKey::credentialPage);
    m_analytics.logEvent(AnalyticsEventKey::credentialScreenLoaded);
}

void CredentialsAdapter::howToLogin()
{
    m_analytics.logEvent(AnalyticsEventKey::credentialPageHowToLogin);
    showLoginSteps();
}

QString CredentialsAdapter::customerAppLink(const QString &siteUrl, const QString &userName)
{
    return QStringLiteral("vantry://vantry_url_scheme/login?baseurl=") + siteUrl + QStringLiteral("&username=") + userName;
}

void CredentialsAdapter::react(const CredentialsState &state)
{
    if (const auto *success = state.as<CredentialsSuccess>()) {
        LoginCommonFunctions::handleMainNavigation(m_navigator, {success->displayName, false, false});
    } else if (const auto *empty = state.as<CredentialsEmpty>()) {
        m_toasts.show(text(QStringLiteral("usernameOrPasswordCantBeEmpty"), empty->message));
    } else if (const auto *customer = state.as<CredentialCheckUser>()) {
        CommonFunctions::switchToVantryDialog(m_navigator, m_urls, customerAppLink(customer->url, customer->userName));
    } else if (const auto *error = state.as<CredentialsError>()) {
        if (error->statusCode == 403) {
            QCoro::Task<Dialogs::Answer> answer = m_dialogs.alertDialog(
                text(QStringLiteral("captchaTitle"), QStringLiteral("Captcha required")),
                text(QStringLiteral("captchaError"),
                     QStringLiteral("The site asks for a captcha: sign in once in a browser, then try again.")),
                DialogButtons{QStringLiteral("ok"), QStringLiteral("help")});
            // Its "help" button opens the page on resolving it; "ok" only closes it.
            run(std::move(answer), [this](Dialogs::Answer given) {
                if (given == Dialogs::Answer::Submitted)
                    LoginCommonFunctions::showCaptchaHelp(
                        m_navigator, text(QStringLiteral("resolveCaptchaTitle"), QStringLiteral("Resolve Captcha")));
            });
            return;
        }
        const QString message = error->keychain
            ? text(LoginFailure::keychainUnavailableKey, LoginFailure::keychainUnavailableText)
            : error->statusCode == 401
            ? text(QStringLiteral("loginError"), QStringLiteral("The user name or password is not correct."))
            : QStringLiteral("An error has occurred , please try again later.");
        run(m_dialogs.alertDialog(text(QStringLiteral("alert"), QStringLiteral("Alert")), message, kOkOnly),
            [](Dialogs::Answer) {});
    }
}
