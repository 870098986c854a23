#pragma once

#include <QRectF>

class QPainter;

/// Paints the sun and moon switch for one value of its animation: the track,
/// the stars, the knob with its rays or craters, and the daytime decorations.
class ThemeTogglePainter
{
public:
    /// Room around the track for its shadow.
    static constexpr qreal kShadowMargin = 16;

    /// `v` runs from 0 (light) to 1 (dark); `rayTurn` is the sun's first ring
    /// turn in radians; `starTimeMs` the time since the stars began to grow.
    static void paint(QPainter &painter, QRectF track, qreal v, qreal rayTurn, qreal starTimeMs);
};
