#include "screens/login/generate_token/generate_token_adapter.h"

#include "core/injections/scoped_singleton.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/generate_token/generate_token_bloc.h"


namespace {

struct GenerateTokenKindName
{
    QString operator()(const GenerateTokenInitial &) const { return QStringLiteral("Initial"); }
    QString operator()(const GenerateTokenLoading &) const { return QStringLiteral("Loading"); }
    QString operator()(const GenerateTokenInvalidData &) const { return QStringLiteral("InvalidData"); }
    QString operator()(const GenerateTokenError &) const { return QStringLiteral("Error"); }
    QString operator()(const GenerateTokenSuccess &) const { return QStringLiteral("Success"); }
    QString operator()(const GenerateTokenGoToWebView &) const { return QStringLiteral("GoToWebView"); }
};

StateView generateTokenView(const GenerateTokenState &state)
{
    return StateView{std::visit(GenerateTokenKindName{}, state.value), {}};
}

} // namespace

GenerateTokenAdapter::GenerateTokenAdapter(GenerateTokenBloc &bloc, Navigator &navigator, Toasts &toasts,
                                           Dialogs &dialogs, AnalyticsManager &analytics, Translate translate,
                                           QObject *parent)
    : LoginScreenAdapter(navigator, toasts, dialogs, analytics, std::move(translate), parent)
    , m_bloc(bloc)
{
    followStates(bloc, LoginScreenNames::generateToken, generateTokenView, [this](const auto &state) { react(state); });
}

GenerateTokenAdapter *GenerateTokenAdapter::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<GenerateTokenAdapter>(engine);
}

void GenerateTokenAdapter::login(const QString &siteUrl, const QString &name, const QString &token,
                                 bool personalAccessToken, const QString &customDomainUrl)
{
    m_bloc.add(generate_token::LoginOnPressed{siteUrl, name, token, personalAccessToken, customDomainUrl});
}

const QString GenerateTokenAdapter::apiTokenPageUrl =
    QStringLiteral("https://id.atlassian.com/manage-profile/security/api-tokens");

void GenerateTokenAdapter::openTokenPage(const QString &siteUrl, const QString &name, bool personalAccessToken)
{
    m_tokenPageOfSite = personalAccessToken;
    const QString url = siteUrl.toLower().contains(QLatin1String("http")) ? siteUrl : QStringLiteral("https://") + siteUrl;
    m_bloc.add(GenerateTokenOnPress{url, name});
}

void GenerateTokenAdapter::react(const GenerateTokenState &state)
{
    if (const auto *success = state.as<GenerateTokenSuccess>()) {
        LoginCommonFunctions::handleMainNavigation(m_navigator, {success->displayName, false, false});
    } else if (state.as<GenerateTokenInvalidData>()) {
        m_toasts.show(text(QStringLiteral("enterValidEmailAndToken"), QStringLiteral("Enter a valid e-mail address and token.")));
    } else if (const auto *error = state.as<GenerateTokenError>()) {
        run(m_dialogs.alertDialog(
                text(QStringLiteral("alert"), QStringLiteral("Alert")),
                error->keychain
                    ? text(LoginFailure::keychainUnavailableKey, LoginFailure::keychainUnavailableText)
                    : text(QStringLiteral("yourEmailOrTokenIsNotCorrect"), QStringLiteral("Your e-mail or token is not correct.")),
                DialogButtons{QStringLiteral("cancel"), QString()}),
            [](Dialogs::Answer) {});
    } else if (const auto *page = state.as<GenerateTokenGoToWebView>()) {
        const QString loginUrl = m_tokenPageOfSite
            ? page->url
                + QStringLiteral("/secure/ViewProfile.jspa?selectedTab=com.atlassian.pats.pats-plugin:jira-user-personal-access-tokens")
            : apiTokenPageUrl;
        // The page's user-name field gets the e-mail address typed here.
        m_navigator.push(LoginScreenNames::webView, {{QStringLiteral("title"), text(QStringLiteral("generateToken"),
                                                                                     QStringLiteral("Generate Token"))},
                                                     {QStringLiteral("username"), page->text},
                                                     {QStringLiteral("loginUrl"), loginUrl},
                                                     {QStringLiteral("siteUrl"), page->url},
                                                     {QStringLiteral("isLogin"), false}});
    }
}
