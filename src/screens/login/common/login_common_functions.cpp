#include "screens/login/common/login_common_functions.h"

#include "app_util/common_functions.h"
#include "config_manager/brand_settings.h"
#include "core/navigation/navigator.h"

const QString LoginCommonFunctions::greetingScreen = QStringLiteral("greeting");
const QString LoginCommonFunctions::homeScreen = QStringLiteral("home");

QString LoginCommonFunctions::loginStepsUrl()
{
    return BrandSettings::value("LOGIN_STEPS_URL", "https://docs.trelliq.invalid/login-steps");
}

QString LoginCommonFunctions::tokenHelpUrl()
{
    return BrandSettings::value("TOKEN_HELP_URL", "https://docs.trelliq.invalid/token-login");
}

QString LoginCommonFunctions::captchaHelpUrl()
{
    return BrandSettings::value("CAPTCHA_HELP_URL", "https://docs.trelliq.invalid/resolve-captcha");
}

void LoginCommonFunctions::handleMainNavigation(Navigator &navigator, const MainNavigation &options)
{
    if (options.isRootNavigator && options.isApiService) {
        navigator.reset(homeScreen);
        return;
    }
    navigator.reset(greetingScreen, {{QStringLiteral("displayName"), options.displayName}});
}

void LoginCommonFunctions::showLoginStepsWebView(Navigator &navigator, const QString &title)
{
    showDocumentation(navigator, loginStepsUrl(), title);
}

void LoginCommonFunctions::showGenerateTokenWebView(Navigator &navigator, const QString &title)
{
    showDocumentation(navigator, tokenHelpUrl(), title);
}

void LoginCommonFunctions::showCaptchaHelp(Navigator &navigator, const QString &title)
{
    navigator.push(CommonFunctions::webViewScreen, {{QStringLiteral("url"), captchaHelpUrl()},
                                                    {QStringLiteral("title"), title},
                                                    {QStringLiteral("isDocumentation"), false},
                                                    {QStringLiteral("elementsToHideList"), QStringList()}});
}

void LoginCommonFunctions::showDocumentation(Navigator &navigator, const QString &url, const QString &title)
{
    CommonFunctions::navigateToDocumentation(navigator, title, url);
}
