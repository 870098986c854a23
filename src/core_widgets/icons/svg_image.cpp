#include "core_widgets/icons/svg_image.h"

#include <QPainter>
#include <QSvgRenderer>

SvgImage::SvgImage(QQuickItem *parent) : QQuickPaintedItem(parent), m_renderer(std::make_unique<QSvgRenderer>())
{
    setAntialiasing(true);
}

SvgImage::~SvgImage() = default;

void SvgImage::setSvg(const QString &svg)
{
    if (svg == m_svg)
        return;
    m_svg = svg;
    m_renderer->load(svg.toUtf8());
    const QSize size = m_renderer->isValid() ? m_renderer->defaultSize() : QSize();
    setImplicitSize(qMax(0, size.width()), qMax(0, size.height()));
    Q_EMIT svgChanged();
    update();
}

bool SvgImage::valid() const
{
    return m_renderer->isValid();
}

void SvgImage::paint(QPainter *painter)
{
    if (m_renderer->isValid())
        m_renderer->render(painter, QRectF(0, 0, width(), height()));
}
