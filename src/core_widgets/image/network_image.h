#pragma once

#include "core/bloc/owned_tasks.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ImageLoader;

/// A picture from the network, loaded through the scope's image loader and
/// drawn to fit the item. `status` tells the view when to show its stand-in.
/// An item made or given a new URL with its window's next frame (a list's new
/// or reused cards) asks for its picture once that frame is out, so that the
/// frame carries no network work; the load is the item's own and ends with it.
class NetworkImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// Drawn clipped to the circle inside the item (avatars).
    Q_PROPERTY(bool round MEMBER m_round NOTIFY roundChanged)
    /// The colour a picture drawn from an SVG document is shown in (service-desk
    /// queue icons); a raster picture keeps its own colours. None by default.
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit NetworkImageItem(QQuickItem *parent = nullptr);
    ~NetworkImageItem() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    Status status() const { return m_status; }
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void urlChanged();
    void statusChanged();
    void roundChanged();
    void tintChanged();

protected:
    void componentComplete() override;

private:
    /// Loading until the window's next frame is out, then start().
    void startAfterFrame();
    void start();
    void setStatus(Status status);
    /// The picture's size in device pixels, as the loader caches it.
    QSize requestedSize() const;

    QString m_url;
    QImage m_image;
    Status m_status = Status::Null;
    bool m_round = false;
    QColor m_tint;
    /// Each load's number; an answer for an older URL is dropped.
    int m_generation = 0;
    /// The wait for the frame after which the load starts.
    QMetaObject::Connection m_frameWait;
    OwnedTasks m_tasks;
};
