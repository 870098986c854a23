/*
 * Writes and reads the opening URL. Both directions build the same head from the app id and the
 * key, so a change to one needs the same change in the other.
 */
#include "platform/share_handoff/share_url.h"

QString ShareUrl::scheme(const QString &appId)
{
    return QStringLiteral("ShareMedia-") + appId;
}

QString ShareUrl::openingUrl(const QString &appId, RedirectType type)
{
    return scheme(appId) + QStringLiteral("://dataUrl=") + sharedKey + QLatin1Char('#') + ShareKinds::redirectName(type);
}

std::optional<RedirectType> ShareUrl::parse(const QString &appId, const QString &url)
{
    if (appId.isEmpty())
        return std::nullopt;
    const QString head = scheme(appId) + QStringLiteral("://dataUrl=") + sharedKey + QLatin1Char('#');
    if (!url.startsWith(head, Qt::CaseInsensitive))
        return std::nullopt;
    // The form keeps its exact case: "#text" is read, "#Text" gives none.
    return ShareKinds::redirectFromName(url.mid(head.size()));
}
