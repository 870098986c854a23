/*
 * Registers the scanner page and wraps opening it in a coroutine that waits for the page's result
 * and returns it as text.
 */
#include "screens/qr_scanner/qr_scanner_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

void qr_scanner_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(scanner, QUrl(QStringLiteral("qrc:/Trelliq/QrScanner/qml/QrScannerScreen.qml")));
}

namespace {

// Outside the coroutine: GCC 12 does not compile a QStringLiteral inside one's co_await.
QVariantMap scannerArguments(bool skipSiteCheck)
{
    return {{QStringLiteral("skipSiteCheck"), skipSiteCheck}};
}

} // namespace

QCoro::Task<QString> qr_scanner_screens::scan(Navigator &navigator, bool skipSiteCheck)
{
    const QVariant link = co_await navigator.pushForResult(scanner, scannerArguments(skipSiteCheck));
    // A result that holds no value becomes an empty string, which callers can take as no link.
    co_return link.toString();
}
