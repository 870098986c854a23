#pragma once

#include <QRectF>

#include <functional>

class QPainter;

/// Draws something softened by a Gaussian-like blur (three box passes): the
/// glows and shadows of the theme toggle, which QPainter has no filter for.
class BlurLayer
{
public:
    /// Paints `draw` (in the painter's coordinates, within `area`) blurred by
    /// `sigma` logical pixels onto the painter.
    static void draw(QPainter &painter, QRectF area, qreal sigma, const std::function<void(QPainter &)> &draw);
};
