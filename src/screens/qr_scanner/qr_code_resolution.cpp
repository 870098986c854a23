/*
 * Plain rules over a scanned code's text, with no network and no state kept between calls. The
 * site check searches the text, while the fetch check compares the host of the parsed URL, so a
 * code can pass the first and still be handed over unfetched.
 */
#include "screens/qr_scanner/qr_code_resolution.h"

#include <algorithm>

bool QrCodeResolution::belongsToSite(const QString &code, const QStringList &siteAddresses)
{
    if (code.contains(u"permalink") || code.contains(u"jql="))
        return true;
    // Empty addresses are skipped because every string contains the empty one, so a single blank
    // entry would match any code.
    return std::any_of(siteAddresses.cbegin(), siteAddresses.cend(),
                       [&code](const QString &address) { return !address.isEmpty() && code.contains(address); });
}

QString QrCodeResolution::hostOf(const QString &code)
{
    return QUrl(code.trimmed()).host();
}

std::optional<QUrl> QrCodeResolution::fetchAddress(const QString &code, const QStringList &siteHosts)
{
    const QUrl url(code.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host();
    const bool onSite = std::any_of(siteHosts.cbegin(), siteHosts.cend(), [&host](const QString &site) {
        return !site.isEmpty() && site.compare(host, Qt::CaseInsensitive) == 0;
    });
    return onSite ? std::optional(url) : std::nullopt;
}

QString QrCodeResolution::handedOver(const QString &code, const QUrl &requested, int status, const QByteArray &location)
{
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const QUrl target = QUrl::fromEncoded(location.trimmed());
    if (!redirect || location.trimmed().isEmpty() || !target.isValid())
        return code;
    // A relative target such as "/browse/AB-1" takes the scheme and host of the request; an
    // absolute one replaces the address whole.
    return requested.resolved(target).toString();
}
