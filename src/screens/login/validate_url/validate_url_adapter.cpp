#include "screens/login/validate_url/validate_url_adapter.h"

#include "core/injections/scoped_singleton.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/validate_url/validate_url_bloc.h"


namespace {

struct KindName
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

StateView viewOf(const ValidateUrlState &state)
{
    return StateView{std::visit(KindName{}, state.value), {}};
}

} // namespace

ValidateUrlAdapter::ValidateUrlAdapter(ValidateUrlBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                                       QObject *parent)
    : LoginScreenAdapter(navigator, toasts, dialogs, parent)
    , m_bloc(bloc)
{
    followStates(bloc, viewOf, [this](const auto &state) { react(state); });
}

ValidateUrlAdapter *ValidateUrlAdapter::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<ValidateUrlAdapter>(engine);
}

void ValidateUrlAdapter::basicLogin(const QString &url)
{
    m_bloc.add(BasicLoginButtonPressed{url, std::nullopt});
}

void ValidateUrlAdapter::ssoLogin(const QString &url)
{
    m_bloc.add(SsoLoginButtonPressed{url, std::nullopt});
}

void ValidateUrlAdapter::validateGivenUrl(const QString &url)
{
    m_bloc.add(ValidateGivenUrl{url, std::nullopt});
}

void ValidateUrlAdapter::reset()
{
    m_bloc.reset();
}

void ValidateUrlAdapter::react(const ValidateUrlState &state)
{
    if (const auto *go = state.as<ValidateUrlGoToCredentials>()) {
        m_navigator.push(LoginScreenNames::credentials, {{QStringLiteral("siteUrl"), go->url}});
    } else if (const auto *token = state.as<ValidateUrlGoToGenerateToken>()) {
        m_navigator.push(LoginScreenNames::generateToken, {{QStringLiteral("siteUrl"), token->url},
                                                           {QStringLiteral("customDomainUrl"), token->customDomainUrl},
                                                           {QStringLiteral("personalAccessToken"), false}});
    } else if (const auto *web = state.as<ValidateUrlGoToWebView>()) {
        m_navigator.push(LoginScreenNames::webView, {{QStringLiteral("loginUrl"), web->url},
                                                     {QStringLiteral("siteUrl"), web->url}});
    } else if (const auto *brand = state.as<ValidateBrandUrl>()) {
        if (brand->isCloud)
            m_navigator.replace(LoginScreenNames::generateToken, {{QStringLiteral("siteUrl"), brand->url},
                                                                  {QStringLiteral("personalAccessToken"), false}});
        else
            m_navigator.replace(LoginScreenNames::credentials, {{QStringLiteral("siteUrl"), brand->url}});
    } else if (state.as<ValidateUrlEmpty>()) {
        Toasts::Options options;
        options.length = Toasts::Length::Long;
        m_toasts.show(QStringLiteral("Please enter a URL"), options);
    } else if (const auto *error = state.as<ValidateUrlError>()) {
        if (error->error == QLatin1String("sslCertError")) {
            m_toasts.show(QStringLiteral("The app failed to connect to the server due to an SSL certificate validation error."),
                          Toasts::Kind::Error);
            return;
        }
        const QString message = error->error == QLatin1String("loginThroughSSO")
            ? QStringLiteral("This site signs in through single sign-on: try the single sign-on button.")
            : ValidateUrlBloc::notCorrectText;
        [[maybe_unused]] auto alert = m_dialogs.alertDialog(QStringLiteral("Invalid URL"), message, DialogButtons{QString(), QStringLiteral("ok")});
    }
}
