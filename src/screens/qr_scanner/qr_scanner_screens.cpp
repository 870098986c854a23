#include "screens/qr_scanner/qr_scanner_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

void qr_scanner_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(scanner, QUrl(QStringLiteral("qrc:/Trelliq/QrScanner/qml/QrScannerScreen.qml")));
}

QCoro::Task<QString> qr_scanner_screens::scan(Navigator &navigator, bool skipSiteCheck)
{
    const QVariant link = co_await navigator.pushForResult(scanner, {{QStringLiteral("skipSiteCheck"), skipSiteCheck}});
    co_return link.toString();
}
