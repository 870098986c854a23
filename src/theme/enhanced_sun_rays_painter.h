#pragma once

#include <QColor>

class QPainter;

/// One ring of sun rays: a blurred glow of eight strokes, twelve long rays
/// and twelve short ones between them, painted into a square.
class EnhancedSunRaysPainter
{
public:
    EnhancedSunRaysPainter(QColor rayColor, QColor glowColor, qreal strokeWidth);

    /// Paints into the square of the given side at the painter's origin.
    void paint(QPainter &painter, qreal side) const;

private:
    QColor m_rayColor;
    QColor m_glowColor;
    qreal m_strokeWidth;
};
