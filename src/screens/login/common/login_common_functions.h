#pragma once

#include <QString>

class Navigator;

/// Where every login method ends.
class LoginCommonFunctions
{
public:
    struct MainNavigation
    {
        QString displayName;
        /// A re-login after the session expired: straight back to the home shell.
        bool isApiService = false;
        /// The login ran on the root navigator; only there a re-login skips the greeting.
        bool isRootNavigator = true;
    };

    static const QString greetingScreen;
    static const QString homeScreen;

    /// The pages of the maker's documentation that the help links open;
    /// settings of the build.
    static QString loginStepsUrl();
    static QString tokenHelpUrl();
    static QString captchaHelpUrl();

    /// Replaces the whole stack by the greeting with the display name, or by
    /// the home shell after a re-login on the root navigator.
    static void handleMainNavigation(Navigator &navigator, const MainNavigation &options);

    /// The login steps, a documentation page without its chrome, over the
    /// screen, under `title`.
    static void showLoginStepsWebView(Navigator &navigator, const QString &title);
    /// How to make a token and sign in with it, the same way.
    static void showGenerateTokenWebView(Navigator &navigator, const QString &title);
    /// How to resolve the captcha a site asks for, the page as it is, under `title`.
    static void showCaptchaHelp(Navigator &navigator, const QString &title);

private:
    static void showDocumentation(Navigator &navigator, const QString &url, const QString &title);
};
