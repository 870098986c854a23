#include "screens/login/common/login_common_functions.h"

#include "core/navigation/navigator.h"

const QString LoginCommonFunctions::greetingScreen = QStringLiteral("greeting");
const QString LoginCommonFunctions::homeScreen = QStringLiteral("home");

void LoginCommonFunctions::handleMainNavigation(Navigator &navigator, const MainNavigation &options)
{
    if (options.isRootNavigator && options.isApiService) {
        navigator.reset(homeScreen);
        return;
    }
    navigator.reset(greetingScreen, {{QStringLiteral("displayName"), options.displayName}});
}
