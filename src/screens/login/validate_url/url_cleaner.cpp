#include "screens/login/validate_url/url_cleaner.h"

#include "network/common/site_helpers.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>

namespace {

constexpr std::array<QStringView, 13> kPageMarkers{
    u"/secure", u"/browse", u"/issues", u"/projects", u"/people", u"/admin", u"/plugins/servlet",
    u"/login.jsp", u"/logout.jsp", u"/user", u"/rest/api/2/search", u"/help", u"/activity",
};

/// Where the path may start: after "scheme://" and the host's first
/// character, so that no marker is found inside the host.
qsizetype pathSearchStart(const QString &text)
{
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    return schemeEnd < 0 ? 1 : schemeEnd + 4;
}

bool isIpv6(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:::.*|(?:[0-9a-fA-F]{1,4}(?:::|:)){1,7}[0-9a-fA-F]{1,4})$"));
    return pattern.match(text).hasMatch();
}

} // namespace

namespace UrlCleaner {

QString cleanAndSetUrl(const QString &text)
{
    std::optional<QString> cleaned;
    const qsizetype from = pathSearchStart(text);
    for (QStringView marker : kPageMarkers) {
        if (const qsizetype at = text.indexOf(marker, from); at >= 0) {
            cleaned = text.left(at);
            break;
        }
    }
    const QString &domain = SiteHelpers::cloudSiteDomain();
    if (!cleaned) {
        if (const qsizetype at = text.indexOf(domain); at >= 0)
            cleaned = text.left(at) + domain;
    }
    if (!cleaned && (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'))))
        cleaned = text.chopped(1);
    if (!cleaned || cleaned->trimmed().isEmpty())
        return text;
    return cleaned->trimmed().toLower();
}

bool hasScheme(const QString &text)
{
    return text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

bool isIpAddress(const QString &text)
{
    static const QRegularExpression ipv4(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    if (const auto match = ipv4.match(text); match.hasMatch()) {
        for (int group = 1; group <= 4; ++group) {
            if (match.captured(group).toInt() > 255)
                return false;
        }
        return true;
    }
    return isIpv6(text);
}

QString withScheme(const QString &text)
{
    if (hasScheme(text))
        return text;
    if (isIpv6(text))
        return QStringLiteral("https://[") + text + QLatin1Char(']');
    return QStringLiteral("https://") + text;
}

QString forAnalytics(const QString &text)
{
    const QString trimmed = text.trimmed();
    QUrl url(trimmed);
    const bool typedScheme = !url.host().isEmpty();
    if (!typedScheme)
        url = QUrl(QStringLiteral("https://") + trimmed);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = typedScheme ? url.scheme() + QStringLiteral("://") : QString();
    const QString port = url.port() >= 0 ? QStringLiteral(":%1").arg(url.port()) : QString();
    return scheme + url.host() + port + url.path(QUrl::FullyEncoded);
}

} // namespace UrlCleaner
