#pragma once

#include <QCoroTask>
#include <QString>

class Navigator;

namespace qr_scanner_screens {
/// The camera screen that reads one code.
inline const QString scanner = QStringLiteral("qrScanner");

void registerScreens(Navigator &navigator);
/// Opens the scanner; completes with the link of the code it read, or the
/// empty text when it was left without one. With `skipSiteCheck` a code of
/// any site, or none, is handed over; without it another site's code offers
/// the account switch.
QCoro::Task<QString> scan(Navigator &navigator, bool skipSiteCheck = false);
} // namespace qr_scanner_screens
