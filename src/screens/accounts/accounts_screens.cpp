/*
 * Registers the QML page of the accounts screen with the navigator under the name "accountList".
 */
#include "screens/accounts/accounts_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

void registerAccountsScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("accountList"),
                             QUrl(QStringLiteral("qrc:/Trelliq/Accounts/qml/ManageAccountsScreen.qml")));
}
