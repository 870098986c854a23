/*
 * Judges a typed link by cutting it up as text, from the outside in: scheme, fragment, query and
 * path, user info, port. What is left is the host, which must pass one of the host checks.
 * linkToApply completes the link first and then runs that check, so the link is judged in the form
 * in which it is returned.
 */
#include "core_widgets/rich_text/link_url_check.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

bool holdsBlank(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

/// Cuts `text` at the first `separator`; what follows must hold no blank.
bool cutBlankFree(QString &text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return true;
    const bool clean = !holdsBlank(text.mid(at + 1));
    text.truncate(at);
    return clean;
}

bool isDomainName(const QString &host)
{
    const QStringList labels = host.split(QLatin1Char('.'));
    // A name of one label, such as "intranet", is refused.
    if (labels.size() < 2)
        return false;
    static const QRegularExpression topLevel(QStringLiteral("^[a-z]{2,}$"));
    if (!topLevel.match(labels.back()).hasMatch())
        return false;
    // The last label was checked above. Two hyphens in a row are allowed, as in "xn--abc", three
    // are not; letters may come from any script.
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        const QString &label = labels[i];
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-'))
            || label.contains(QLatin1String("---")))
            return false;
        if (!std::all_of(label.begin(), label.end(),
                         [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-'); }))
            return false;
    }
    return true;
}

bool isIpv4(const QString &host)
{
    static const QRegularExpression quad(
        QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){3}(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)$)"));
    return quad.match(host).hasMatch();
}

bool isIpv6(const QString &host)
{
    QHostAddress address;
    // QHostAddress parses IPv4 text too, hence the check of the protocol.
    return host.contains(QLatin1Char(':')) && address.setAddress(host)
        && address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isPort(const QString &port)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int value = port.toInt(&ok, 10);
    // The pattern is needed because toInt also accepts a sign, as in "+80". A number too large for
    // an int clears `ok`.
    return digits.match(port).hasMatch() && ok && value >= 1 && value <= 65535;
}

} // namespace

bool isValidLinkUrl(const QString &url)
{
    if (url.isEmpty() || url.size() > 2083 || url.startsWith(QLatin1String("mailto:")))
        return false;
    QString rest = url;
    if (const qsizetype schemeEnd = rest.indexOf(QLatin1String("://")); schemeEnd >= 0) {
        const QString scheme = rest.left(schemeEnd).toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp"))
            return false;
        rest = rest.mid(schemeEnd + 3);
    }
    // The order matters, as a fragment may hold "?" and "/", and a query may hold "/":
    // "example.com/a?b=/c#d/e" shrinks to "example.com/a?b=/c", "example.com/a" and "example.com".
    // It also keeps an "@" in the path from being taken for user info.
    if (!cutBlankFree(rest, QLatin1Char('#')) || !cutBlankFree(rest, QLatin1Char('?'))
        || !cutBlankFree(rest, QLatin1Char('/')))
        return false;

    QString hostAndPort = rest;
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        const QString userInfo = rest.left(at);
        if (const qsizetype colon = userInfo.indexOf(QLatin1Char(':')); colon >= 0) {
            const QString user = userInfo.left(colon);
            if (user.isEmpty() || holdsBlank(user))
                return false;
        }
        hostAndPort = rest.mid(at + 1);
    }

    QString host = hostAndPort;
    std::optional<QString> port;
    if (hostAndPort.startsWith(QLatin1Char('['))) {
        // An IPv6 address stands in brackets, its colons not a port's.
        const qsizetype close = hostAndPort.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        // For "[::1]:80" the bracket closes at 4, so the host is the three characters "::1" and
        // ":80" remains for the port.
        host = hostAndPort.mid(1, close - 1);
        const QString after = hostAndPort.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return false;
            port = after.mid(1);
        }
        if (!isIpv6(host))
            return false;
    } else if (const qsizetype colon = hostAndPort.indexOf(QLatin1Char(':')); colon >= 0) {
        // Cuts at the first colon, so an IPv6 address without brackets fails here: "::1" leaves
        // the port ":1".
        host = hostAndPort.left(colon);
        port = hostAndPort.mid(colon + 1);
    }
    // "example.com:" has a port that is present but empty, and is refused.
    if (port && !isPort(*port))
        return false;
    // "localhost" needs its own test, as isDomainName wants at least two labels.
    return host == QLatin1String("localhost") || isIpv4(host) || isIpv6(host) || isDomainName(host);
}

std::optional<QString> linkToApply(const QString &text, const QString &link)
{
    if (text.isEmpty() || link.isEmpty())
        return std::nullopt;
    QString full = link;
    if (!full.startsWith(QLatin1String("https://")) && !full.startsWith(QLatin1String("http://")))
        full = QLatin1String("https://") + full;
    // Checked with the scheme in front, so the length limit counts it too.
    if (!isValidLinkUrl(full))
        return std::nullopt;
    return full.trimmed();
}
