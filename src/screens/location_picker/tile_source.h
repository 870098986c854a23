#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;

/// Map tiles from the tile servers: fetched on a client of its own that
/// carries no account header, cookie or certificate, kept decoded in memory
/// and as responses in a disk cache.
class TileSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tiles come from the picker.")
public:
    /// `cacheDir` empty: memory only.
    explicit TileSource(const QString &cacheDir, QObject *parent = nullptr);
    ~TileSource() override;

    /// The tile when it is here; otherwise starts fetching it (once) and
    /// answers null. `tileReady` tells when it has come.
    const QImage *image(const QString &url);
    /// Tiles being fetched.
    int pending() const { return int(m_pending.size()); }

Q_SIGNALS:
    void tileReady(const QString &url);

private:
    QNetworkAccessManager *m_http;
    QCache<QString, QImage> m_images;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
};
