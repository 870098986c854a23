#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Dialogs;
class Navigator;
class QrCodeResolver;

/// What the scanner screen works with.
struct QrScannerServices
{
    Navigator &navigator;
    QrCodeResolver &resolver;
    Dialogs &dialogs;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// The signed-in site's addresses as written in its account.
    std::function<QStringList()> siteAddresses;
    /// Opens the accounts of `host` in place of the scanner; the next home
    /// shell follows `code` once another account is active.
    std::function<void(const QString &code, const QString &host)> switchAccount;
};
