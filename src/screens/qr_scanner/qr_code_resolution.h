#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// What a scanned code hands over. Only a web address on the signed-in site is
/// asked for the link behind it (short links redirect to the page they stand
/// for); every other text is handed over as written, never fetched.
namespace QrCodeResolution {
/// Whether a code belongs to the signed-in site and may be handed over: it
/// holds "permalink" or "jql=", or one of the site's addresses.
bool belongsToSite(const QString &code, const QStringList &siteAddresses);
/// The host of the code read as an address; empty when it names none.
QString hostOf(const QString &code);
/// The address to ask: the code as an http(s) URL whose host is one of
/// `siteHosts` (compared whole, without letter case); none otherwise.
std::optional<QUrl> fetchAddress(const QString &code, const QStringList &siteHosts);
/// The link an answer to `requested` hands over: a redirect's target, made
/// absolute against the request; the code itself for any other answer.
QString handedOver(const QString &code, const QUrl &requested, int status, const QByteArray &location);
} // namespace QrCodeResolution
