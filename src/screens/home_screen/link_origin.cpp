/*
 * Reduces a link or a site address to scheme, host and port so that the two can be compared. read
 * takes apart free text by hand, treating backslashes like slashes, and leaves host and port to
 * originOfAuthority; ofSite does the same for a parsed QUrl. Both fill in the scheme's default
 * port, which sameSite relies on.
 */
#include "screens/home_screen/link_origin.h"

#include <QRegularExpression>

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

bool isAuthorityEnd(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('#');
}

bool isSlash(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The host and port of an authority ("user@host:port"), or Unreadable.
LinkOrigin originOfAuthority(const QString &scheme, QString authority)
{
    LinkOrigin origin{LinkOrigin::Kind::Unreadable, scheme, {}, -1};
    // Whatever stands before the last @ is user information: `a@b@host` names `host`.
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const qsizetype bracket = authority.lastIndexOf(QLatin1Char(']'));
    const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
    QString hostText = authority;
    int port = defaultPort(scheme);
    // The colons inside `[::1]` come before the bracket and start no port; the one in `[::1]:8080`
    // does.
    if (colon > bracket) {
        hostText = authority.left(colon);
        const QString portText = authority.mid(colon + 1);
        if (!portText.isEmpty()) {
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
            bool ok = false;
            const int written = portText.toInt(&ok);
            // The pattern refuses signs that toInt would accept, as in `+443`.
            if (!digits.match(portText).hasMatch() || !ok || written > 65535)
                return origin;
            port = written;
        }
    }
    // This URL only checks and normalises the host; the https here never reaches the result, which
    // keeps the link's own scheme.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(hostText, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return origin;
    return {LinkOrigin::Kind::Host, scheme, url.host(), port};
}

} // namespace

LinkOrigin LinkOrigin::read(const QString &text)
{
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = schemePattern.match(text);
    QString scheme;
    qsizetype at = 0;
    if (match.hasMatch()) {
        scheme = match.captured(1).toLower();
        at = match.capturedEnd(0);
        // A browser skips any run of slashes and backslashes after these schemes.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            while (at < text.size() && isSlash(text.at(at)))
                ++at;
        } else if (text.mid(at, 2) == QLatin1String("//")) {
            at += 2;
        } else {
            // Another scheme without an authority (mailto:, data:): no site of ours.
            return {Kind::Unreadable, scheme, {}, -1};
        }
    } else if (text.size() >= 2 && isSlash(text.at(0)) && isSlash(text.at(1))) {
        // `//host` leaves the scheme empty, so sameSite never accepts it.
        at = 2;
    } else {
        return {};
    }
    qsizetype end = at;
    while (end < text.size() && !isAuthorityEnd(text.at(end)))
        ++end;
    return originOfAuthority(scheme, text.mid(at, end - at));
}

LinkOrigin LinkOrigin::ofSite(const QUrl &site)
{
    const QString scheme = site.scheme().toLower();
    if (!site.isValid() || site.host().isEmpty())
        return {Kind::Unreadable, scheme, {}, -1};
    return {Kind::Host, scheme, site.host(), site.port(defaultPort(scheme))};
}

bool LinkOrigin::sameSite(const LinkOrigin &other) const
{
    // Two unreadable origins are not the same site, even when their fields are equal.
    return kind == Kind::Host && other.kind == Kind::Host && !scheme.isEmpty() && scheme == other.scheme
        && host.compare(other.host, Qt::CaseInsensitive) == 0 && port == other.port;
}
