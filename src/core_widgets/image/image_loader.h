#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ApiService;

/// The one loader of pictures from the network (avatars, issue-type, priority
/// and status icons, pictures in content). It goes through the account's HTTP
/// client, whose credential rule gives the account's headers to its own site
/// only: any other host gets the request without them. A picture is asked for
/// in its PNG form first; when that gives no picture, the URL as given is read
/// as an SVG document. Decoded pictures are kept in a small cache; a picture
/// of the account's own site is kept for that account alone (it may have
/// been shown to its credential only), and a switch to another account drops
/// those of the one before. A picture already on its way for the same owner,
/// address and size is not asked for again: every load of it waits for the
/// one request, and a waiter that gives up (its view has gone) leaves the
/// others waiting.
class ImageLoader
{
public:
    /// Sends through the service's shared client, asked anew for every load
    /// so that an account switch takes effect at once.
    explicit ImageLoader(ApiService &api, int cacheCost = 200);

    /// The picture, scaled down to fit `requested` when that is valid; none
    /// when the URL is empty or unsafe, or neither form gives a picture.
    QCoro::Task<std::optional<QImage>> load(QString url, QSize requested = {});
    /// The picture that load() would give at once from the cache, without a request; none
    /// when it is not there.
    std::optional<QImage> cached(const QString &url, QSize requested = {}) const;

    /// Decodes a raster picture, or an SVG document rendered at `requested`
    /// (its own size when that is invalid) without any of its references to
    /// other documents; none for anything else.
    static std::optional<QImage> decode(const QByteArray &bytes, QSize requested, bool asSvg);
    /// Whether a decoded picture was drawn from an SVG document (a shape that may be tinted).
    static bool fromSvg(const QImage &image);

private:
    /// One picture on its way and the loads that wait for it.
    struct Pending
    {
        std::optional<std::optional<QImage>> image;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct PendingAwaiter;

    /// The PNG form first, then the URL as given read as SVG.
    QCoro::Task<std::optional<QImage>> fetchAndDecode(QString pngUrl, QString url, QSize requested,
                                                      std::weak_ptr<bool> alive);
    QCoro::Task<std::optional<QByteArray>> fetch(QString url);
    /// The cache key's owner part: the active account for its own site's
    /// pictures, empty for every other host's.
    QString ownerOf(const QString &url) const;
    /// The cache's key of a picture at a size.
    QString keyOf(const QString &url, QSize requested) const;

    ApiService &m_api;
    QCache<QString, QImage> m_cache;
    /// The account whose protected pictures the cache holds.
    QString m_owner;
    /// By cache key, the pictures on their way.
    QHash<QString, std::shared_ptr<Pending>> m_pending;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
