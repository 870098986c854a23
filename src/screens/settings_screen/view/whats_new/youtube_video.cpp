/*
 * Finds the video id in a pasted address and builds the embed page's address from it. Both public
 * functions pass the id through isVideoId(), so what fails the pattern comes back as an empty
 * result.
 */
#include "screens/settings_screen/view/whats_new/youtube_video.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace youtube_video {

namespace {

bool isVideoId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern.match(text).hasMatch();
}

bool isYoutubeHost(const QString &host)
{
    for (const char *known : {"youtube.com", "youtube-nocookie.com"}) {
        const QString name = QLatin1String(known);
        // The dot keeps the match to real subdomains: "m.youtube.com" passes, "notyoutube.com"
        // does not.
        if (host == name || host.endsWith(QLatin1Char('.') + name))
            return true;
    }
    return false;
}

} // namespace

QString idOf(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (isVideoId(trimmed))
        return trimmed;
    // Without a scheme QUrl would take "youtu.be/..." as a path with no host, so https is put in
    // front.
    const QUrl url(trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("https://") + trimmed);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        return {};
    const QString host = url.host().toLower();
    const QStringList path = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString candidate;
    if (host == u"youtu.be" || host == u"www.youtu.be") {
        candidate = path.value(0);
    } else if (isYoutubeHost(host)) {
        // The watch page has its id in the query, the other forms in the second path segment:
        // "/embed/ID" splits into "embed" and "ID".
        if (path.value(0) == u"watch")
            candidate = QUrlQuery(url).queryItemValue(QStringLiteral("v"));
        else if (path.size() >= 2 && QStringList{"embed", "shorts", "v", "live"}.contains(path.at(0)))
            candidate = path.at(1);
    }
    return isVideoId(candidate) ? candidate : QString();
}

QUrl embedAddress(const QString &id)
{
    if (!isVideoId(id))
        return {};
    QUrl url(QStringLiteral("https://www.youtube.com"));
    url.setPath(QStringLiteral("/embed/") + id);
    return url;
}

} // namespace youtube_video
