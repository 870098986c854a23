#include "core_widgets/image/network_image.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

QCoro::Task<> loadInto(ImageLoader &loader, QString url, QSize size, std::function<void(std::optional<QImage>)> done)
{
    std::optional<QImage> image = co_await loader.load(url, size);
    done(std::move(image));
}

} // namespace

NetworkImageItem::NetworkImageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

NetworkImageItem::~NetworkImageItem()
{
    *m_alive = false;
}

void NetworkImageItem::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    if (isComponentComplete())
        start();
}

void NetworkImageItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    start();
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
    const int generation = ++m_generation;
    m_image = QImage();
    update();
    if (m_url.isEmpty()) {
        setStatus(Status::Null);
        return;
    }
    setStatus(Status::Loading);
    ImageLoader &loader = scopeOf(qmlEngine(this)).get<CoreWidgetServices>()->imageLoader();
    const qreal ratio = window() ? window()->devicePixelRatio() : 1;
    const QSize size = (QSizeF(width(), height()) * ratio).toSize();
    std::function<void(std::optional<QImage>)> done = [this, alive = m_alive, generation](std::optional<QImage> image) {
        if (!*alive || generation != m_generation)
            return;
        m_image = image ? *image : QImage();
        setStatus(image ? Status::Ready : Status::Error);
        update();
    };
    loadInto(loader, m_url, size, std::move(done));
}

void NetworkImageItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QSizeF target = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF rect(QPointF((width() - target.width()) / 2, (height() - target.height()) / 2), target);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_round) {
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, width(), height()));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(circle);
    }
    painter->drawImage(rect, m_image);
}
