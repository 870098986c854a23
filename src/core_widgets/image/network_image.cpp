/*
 * Takes a URL to a painted picture: setUrl() and componentComplete() lead to startAfterFrame(),
 * which shows a picture from the cache at once or waits for the window's next frame before start()
 * sends the load. The paths share m_generation, raised at every new attempt, so that an answer
 * with an older number is dropped. paint() draws whatever m_image holds.
 */
#include "core_widgets/image/network_image.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>

NetworkImageItem::NetworkImageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

NetworkImageItem::~NetworkImageItem() = default;

void NetworkImageItem::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // Before completion the item's size may still be unset and requestedSize() would be wrong, so
    // the URL is only stored and componentComplete() starts the load.
    if (isComponentComplete())
        startAfterFrame();
}

void NetworkImageItem::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    Q_EMIT tintChanged();
    update();
}

void NetworkImageItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    startAfterFrame();
}

void NetworkImageItem::startAfterFrame()
{
    QQuickWindow *shown = window();
    // Without an exposed window there may be no frame to wait for, and an empty URL has nothing to
    // load.
    if (!shown || !shown->isExposed() || m_url.isEmpty()) {
        start();
        return;
    }
    // A picture the loader holds shows with this frame: no stand-in in between, no request.
    if (const QQmlEngine *engine = qmlEngine(this)) {
        const ImageLoader &loader = scopeOf(engine).get<CoreWidgetServices>()->imageLoader();
        if (std::optional<QImage> image = loader.cached(m_url, requestedSize())) {
            // Neither an older frame wait nor an answer still on its way may replace the picture
            // found here.
            QObject::disconnect(m_frameWait);
            ++m_generation;
            m_image = *image;
            setStatus(Status::Ready);
            update();
            return;
        }
    }
    ++m_generation;
    setStatus(Status::Loading);
    QObject::disconnect(m_frameWait);
    m_frameWait = connect(shown, &QQuickWindow::frameSwapped, this, &NetworkImageItem::start, Qt::SingleShotConnection);
    // The stand-in may be all that changed: a frame must come.
    shown->update();
}

void NetworkImageItem::setStatus(Status status)
{
    if (status != m_status) {
        m_status = status;
        Q_EMIT statusChanged();
    }
}

void NetworkImageItem::start()
{
    QObject::disconnect(m_frameWait);
    // With a window shown, URL A takes number 1 while waiting and 2 here; setting URL B makes it
    // 3, so A's answer, holding 2, is ignored.
    const int generation = ++m_generation;
    m_image = QImage();
    update();
    if (m_url.isEmpty()) {
        setStatus(Status::Null);
        return;
    }
    setStatus(Status::Loading);
    // A view's item that waited for the frame may have lost its context since (a removed row).
    const QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    ImageLoader &loader = scopeOf(engine).get<CoreWidgetServices>()->imageLoader();
    // The answer reaches the item only while it is there and still wants this URL.
    m_tasks.run(loader.load(m_url, requestedSize()), [this, generation](std::optional<QImage> image) {
        if (generation != m_generation)
            return;
        m_image = image ? *image : QImage();
        setStatus(image ? Status::Ready : Status::Error);
        update();
    });
}

QSize NetworkImageItem::requestedSize() const
{
    // An item of 24 by 24 at a ratio of 1.5 asks for 36 by 36 pixels.
    const qreal ratio = window() ? window()->devicePixelRatio() : 1;
    return (QSizeF(width(), height()) * ratio).toSize();
}

void NetworkImageItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    // A 100 by 50 picture in a 40 by 40 item is drawn 40 by 20, starting 10 below the top.
    const QSizeF target = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF rect(QPointF((width() - target.width()) / 2, (height() - target.height()) / 2), target);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_round) {
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, width(), height()));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(circle);
    }
    if (!m_tint.isValid() || !ImageLoader::fromSvg(m_image)) {
        painter->drawImage(rect, m_image);
        return;
    }
    // The document's shape in the one colour.
    QImage tinted = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter shape(&tinted);
    // SourceIn keeps the alpha already in the picture and takes the colour from the fill, so
    // transparent parts stay transparent.
    shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shape.fillRect(tinted.rect(), m_tint);
    shape.end();
    painter->drawImage(rect, tinted);
}
