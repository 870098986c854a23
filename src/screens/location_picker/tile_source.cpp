/*
 * Serves map tiles to a painter that cannot wait. image answers from memory or starts a request,
 * and the finished request stores the decoded tile before tileReady asks for another look. An
 * address is in at most one of the pending and failed sets, which keeps repeated paints from
 * repeating requests.
 */
#include "screens/location_picker/tile_source.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// A screenful of tiles at two zoom levels, and some to pan over.
constexpr int kMemoryTiles = 256;
constexpr qint64 kDiskBytes = 50 * 1024 * 1024;
} // namespace

// Each image is inserted at QCache's default cost of 1, so the limit counts tiles, not bytes.
TileSource::TileSource(const QString &cacheDir, QObject *parent)
    : QObject(parent)
    , m_http(new QNetworkAccessManager(this))
    , m_images(kMemoryTiles)
{
    if (!cacheDir.isEmpty()) {
        auto *disk = new QNetworkDiskCache(m_http);
        disk->setCacheDirectory(QDir(cacheDir).filePath(QStringLiteral("map_tiles")));
        disk->setMaximumCacheSize(kDiskBytes);
        m_http->setCache(disk);
    }
    // Redirects are followed, but not from https to http.
    m_http->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TileSource::~TileSource() = default;

const QImage *TileSource::image(const QString &url)
{
    if (const QImage *cached = m_images.object(url))
        return cached;
    // A failed address is not requested again while this source lives; otherwise every repaint
    // would ask for it anew.
    if (url.isEmpty() || m_pending.contains(url) || m_failed.contains(url))
        return nullptr;
    QNetworkRequest request{QUrl(url)};
    // Tile servers ask every client to name itself.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion()));
    // A response in the disk cache is used even when it is out of date.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    m_pending.insert(url);
    QNetworkReply *reply = m_http->get(request);
    // With `this` as the context, the handler does not run once the source is destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        m_pending.remove(url);
        QImage tile;
        if (reply->error() == QNetworkReply::NoError)
            tile = QImage::fromData(reply->readAll());
        // Covers both a network error and a reply that does not decode as an image.
        if (tile.isNull()) {
            // The address may hold the tile key: only the error's kind is logged.
            qInfo() << "map tile failed:" << reply->error();
            m_failed.insert(url);
            return;
        }
        // The cache takes ownership. Inserting comes before the signal, because a listener may
        // call image at once.
        m_images.insert(url, new QImage(std::move(tile)));
        Q_EMIT tileReady(url);
    });
    return nullptr;
}
