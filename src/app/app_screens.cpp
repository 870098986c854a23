#include "app/app_screens.h"

#include "app/app_session.h"
#include "app/certificate_prompt.h"
#include "core/navigation/navigator.h"

#include <QUrl>

void registerAppScreens(Navigator &navigator, const AppSession &session)
{
    navigator.registerScreen(QStringLiteral("splash"), QUrl(QStringLiteral("qrc:/Trelliq/SplashScreen/SplashScreen.qml")),
                             {{QStringLiteral("appName"), session.brandConfig ? session.brandConfig->appName : QString()}});

    navigator.registerScreen(QStringLiteral("empty"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));

    const QUrl placeholder(QStringLiteral("qrc:/Trelliq/App/qml/PlaceholderScreen.qml"));
    for (const QString &name : {QStringLiteral("welcome"), QStringLiteral("url"), QStringLiteral("home"),
                                QStringLiteral("accountList"), QStringLiteral("shakeFeedback"),
                                QStringLiteral("ssoRelogin"), QStringLiteral("generateToken"),
                                QStringLiteral("tempoToken"), CertificatePrompt::pickerScreen})
        navigator.registerScreen(name, placeholder, {{QStringLiteral("screenName"), name}});
}
