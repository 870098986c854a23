#include "core_widgets/icons/svg_image.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

/// The parsed document of an SVG text, parsed once while any item of this thread draws it: a
/// form draws the same chevron and crosses in hundreds of rows.
std::shared_ptr<QSvgRenderer> rendererFor(const QString &svg)
{
    thread_local QHash<QString, std::weak_ptr<QSvgRenderer>> parsed;
    if (std::shared_ptr<QSvgRenderer> shared = parsed.value(svg).lock())
        return shared;
    if (parsed.size() >= 256)
        parsed.removeIf([](const auto &entry) { return entry.value().expired(); });
    auto renderer = svg.isEmpty() ? std::make_shared<QSvgRenderer>() : std::make_shared<QSvgRenderer>(svg.toUtf8());
    parsed.insert(svg, renderer);
    return renderer;
}

} // namespace

SvgImage::SvgImage(QQuickItem *parent) : QQuickPaintedItem(parent), m_renderer(rendererFor(QString()))
{
    setAntialiasing(true);
}

SvgImage::~SvgImage() = default;

void SvgImage::setSvg(const QString &svg)
{
    if (svg == m_svg)
        return;
    m_svg = svg;
    m_renderer = rendererFor(svg);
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
