/*
 * Paints a ring of sun rays as two layers, the translucent glow first and the rays over it. The
 * lengths follow from the side of the square: a side of 108 gives an outer radius of 50 and an
 * inner one of 20. Sine terms vary the rays by their index alone, so the same side gives the same
 * picture each time.
 */
#include "theme/enhanced_sun_rays_painter.h"

#include "theme/blur_layer.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {
// A stroke along the ray at the angle (degrees, clockwise on screen from the
// positive x axis) between two distances from the centre.
void ray(QPainter &painter, QPointF centre, qreal degrees, qreal from, qreal to)
{
    const qreal a = qDegreesToRadians(degrees);
    const QPointF direction(std::cos(a), std::sin(a));
    painter.drawLine(centre + direction * from, centre + direction * to);
}
} // namespace

EnhancedSunRaysPainter::EnhancedSunRaysPainter(QColor rayColor, QColor glowColor, qreal strokeWidth)
    : m_rayColor(rayColor)
    , m_glowColor(glowColor)
    , m_strokeWidth(strokeWidth)
{
}

void EnhancedSunRaysPainter::paint(QPainter &painter, qreal side) const
{
    const QPointF centre(side / 2, side / 2);
    // The 4 units leave room for the round caps, which reach past a stroke's end.
    const qreal outer = side / 2 - 4;
    const qreal inner = 0.4 * outer;
    const QRectF square(0, 0, side, side);

    QColor glow = m_glowColor;
    glow.setAlphaF(0.6);
    BlurLayer::draw(painter, square, 3, [&](QPainter &p) {
        p.setPen(QPen(glow, 2 * m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // Every second glow stroke lies under a long ray, the diagonal ones under short rays.
        for (int k = 0; k < 8; ++k)
            ray(p, centre, k * 45.0, inner, outer);
    });
    BlurLayer::draw(painter, square, 0.5, [&](QPainter &p) {
        p.setPen(QPen(m_rayColor, m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // The tips lie between 0.5 and 1 times the outer radius, beyond the inner end at 0.4.
        for (int k = 0; k < 12; ++k)
            ray(p, centre, k * 30.0, inner, outer * (0.75 + 0.25 * std::sin(0.8 * k)));
        p.setPen(QPen(m_rayColor, 0.7 * m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 12; ++k) {
            // Shifts both ends alike, so a short ray keeps its length of 0.2 times the outer
            // radius.
            const qreal wave = 0.1 * std::sin(2.0 * k);
            ray(p, centre, k * 30.0 + 15.0, outer * (0.5 + wave), outer * (0.7 + wave));
        }
    });
}
