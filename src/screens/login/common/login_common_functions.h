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

    /// Replaces the whole stack by the greeting with the display name, or by
    /// the home shell after a re-login on the root navigator.
    static void handleMainNavigation(Navigator &navigator, const MainNavigation &options);
};
