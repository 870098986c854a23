/*
 * Draws the switch from back to front: track shadow, track, stars, knob, then the daytime pieces
 * over the knob. paint() takes one ThemeToggleFrame for v and hands its opacities and colours to
 * the helpers, which place their shapes by the track or knob rectangle. Shadows go through
 * roundedShadow(), which draws the shape inside a blur layer. Helpers that set an opacity or a
 * clip save and restore the painter, so neither leaks into the next step.
 */
#include "theme/theme_toggle_painter.h"

#include "theme/blur_layer.h"
#include "theme/enhanced_sun_rays_painter.h"
#include "theme/theme_toggle_frame.h"
#include "theme/theme_toggle_stars.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace {
constexpr auto withOpacity = &ThemeToggleFrame::withOpacity;

// Converts a box-shadow blur radius to the blur's sigma.
qreal sigmaFor(qreal blurRadius)
{
    // A blur radius of 10 gives a sigma of about 6.27.
    return blurRadius * 0.57735 + 0.5;
}

void roundedShadow(QPainter &painter, QRectF box, qreal radius, QColor color, QPointF offset, qreal blur,
                   qreal spread)
{
    // The spread moves each side and the corner radius alike, so a circle stays a circle; a spread
    // of -1 makes the shape 2 smaller each way.
    const QRectF shape = box.translated(offset).adjusted(-spread, -spread, spread, spread);
    BlurLayer::draw(painter, shape, sigmaFor(blur), [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(shape, radius + spread, radius + spread);
    });
}

void stars(QPainter &painter, QRectF track, qreal opacity, qreal timeMs)
{
    // At the light end this skips the star generation and one blur per star.
    if (opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(opacity);
    // The list is made anew on each paint; the fixed seed keeps the stars in place while the
    // track's size stays the same.
    for (const ToggleStar &star : ThemeToggleStars::generate(track.size())) {
        // Capped at 1, so a star keeps its full size after growthMs. A 2000 ms star at 1000 ms is
        // half grown: its scale is 0.5 + 0.9 * 0.5 = 0.95, on the way to 1.4.
        const qreal grown = ThemeToggleFrame::easeInOut(std::min(1.0, timeMs / star.growthMs));
        const qreal scale = 0.5 + 0.9 * grown;
        const qreal d = star.diameter * scale;
        // Uses the unscaled diameter, so the star grows about a fixed centre.
        const QPointF centre(track.right() - star.right - star.diameter / 2, track.top() + star.top + star.diameter / 2);
        const QRectF disc(centre.x() - d / 2, centre.y() - d / 2, d, d);
        roundedShadow(painter, disc, d / 2, withOpacity(0xFFFFFFFF, 0.8), {}, 4 * scale, 1 * scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
    }
    painter.restore();
}

void sunRays(QPainter &painter, QRectF knob, qreal opacity, qreal turn)
{
    const qreal k = knob.width();
    painter.save();
    painter.setOpacity(opacity);
    QRadialGradient glow(knob.center(), k / 2);
    glow.setColorAt(0, withOpacity(0xFFFFFFFF, 0.7));
    glow.setColorAt(0.4, withOpacity(0xFFFFFFFF, 0.7));
    glow.setColorAt(1, withOpacity(0xFFFFFFFF, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(knob);

    const auto ring = [&](const EnhancedSunRaysPainter &rays, qreal radians) {
        // Turns the square about the knob's centre: the origin goes there, rotates, then steps
        // back half a side, so the rays paint in a k by k square from (0, 0).
        painter.save();
        painter.translate(knob.center());
        painter.rotate(qRadiansToDegrees(radians));
        painter.translate(-k / 2, -k / 2);
        rays.paint(painter, k);
        painter.restore();
    };
    // Only this ring follows turn; the second stays at 30 degrees.
    ring(EnhancedSunRaysPainter(QColor::fromRgb(0xFFFFD24C), QColor::fromRgb(0xFFFFB200), 1.6), turn);
    ring(EnhancedSunRaysPainter(QColor::fromRgb(0xFFFFE176), QColor::fromRgb(0xFFFFC93C), 1.2), qDegreesToRadians(30.0));
    painter.restore();
}

void moonCraters(QPainter &painter, QRectF knob, qreal opacity)
{
    const qreal k = knob.width();
    painter.save();
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(0xFF7868E6, 0.8));
    painter.drawEllipse(QRectF(knob.left() + 0.25 * k, knob.top() + 0.25 * k, 0.25 * k, 0.25 * k));
    painter.drawEllipse(QRectF(knob.left() + 0.55 * k, knob.top() + 0.55 * k, 0.15 * k, 0.15 * k));
    const qreal third = 0.18 * k;
    painter.drawEllipse(QRectF(knob.right() - 0.25 * k - third, knob.top() + 0.15 * k, third, third));
    painter.restore();
}

void knob(QPainter &painter, QRectF track, const ThemeToggleFrame &frame, qreal v, qreal turn)
{
    const qreal w = track.width();
    const qreal h = track.height();
    const qreal k = 0.8 * h;
    // On a 100 by 40 track k is 32, and the left edge runs from 5 at slide 0 to 68 at slide 1.
    const QRectF rest(track.left() + 5 + (w - k - 5) * frame.slide, track.top() + (h - k) / 2, k, k);
    const qreal scaled = k * frame.knobScale;
    const QRectF shown(rest.center().x() - scaled / 2, rest.center().y() - scaled / 2, scaled, scaled);

    roundedShadow(painter, shown, scaled / 2, frame.knobShadowNear, {0, 1}, 4, 0);
    roundedShadow(painter, shown, scaled / 2, frame.knobShadowFar, {0, 2}, 6, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame.knobColor);
    painter.drawEllipse(shown);

    painter.save();
    // This replaces the track's clip with the knob's bounding square until the restore below
    // brings it back.
    painter.setClipRect(shown);
    // Between 0.3 and 0.5 both are drawn, the rays fading out as the craters fade in.
    if (v < 0.5)
        sunRays(painter, shown, frame.sunOpacity, turn);
    if (v > 0.3)
        moonCraters(painter, shown, frame.craterOpacity);
    painter.restore();
}

void daytime(QPainter &painter, QRectF track, qreal opacity)
{
    const qreal w = track.width();
    const qreal h = track.height();
    painter.save();
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);

    const QRectF horizon(track.left() + 0.55 * w, track.bottom() - 0.25 * h - 1.5, w * (1 - 0.55 - 0.1), 1.5);
    roundedShadow(painter, horizon, 1, withOpacity(0xFFFFD24C, 0.3), {}, 2, 0.5);
    painter.setBrush(withOpacity(0xFFFFE9A0, 0.7));
    painter.drawRoundedRect(horizon, 1, 1);

    const qreal dot = 0.05 * w;
    const QRectF sparkle(track.right() - 0.25 * w - dot, track.top() + 0.3 * h, dot, dot);
    roundedShadow(painter, sparkle, dot / 2, withOpacity(0xFFFFD24C, 0.8), {}, 4, 1);
    painter.setBrush(Qt::white);
    painter.drawEllipse(sparkle);

    // The bar and the puff are measured in c: for w = 100, c is 30, the bar 18 by 7.5 and the puff
    // 9 by 6.
    const qreal c = 0.3 * w;
    const QRectF bar(track.right() - 0.18 * w - 0.6 * c, track.bottom() - 0.15 * h - 0.25 * c, 0.6 * c, 0.25 * c);
    roundedShadow(painter, bar, 0.25 * c, withOpacity(0xFFFFFFFF, 0.2), {}, 3, 1);
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.85));
    painter.drawRoundedRect(bar, 0.25 * c, 0.25 * c);
    const QRectF puff(bar.right() - 0.1 * c - 0.3 * c, bar.bottom() - 0.2 * c, 0.3 * c, 0.2 * c);
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.75));
    painter.drawRoundedRect(puff, 0.2 * c, 0.2 * c);
    painter.restore();
}
} // namespace

void ThemeTogglePainter::paint(QPainter &painter, QRectF track, qreal v, qreal rayTurn, qreal starTimeMs)
{
    const ThemeToggleFrame frame = ThemeToggleFrame::at(v);
    const qreal radius = track.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Has to come before the clip, which would cut off the part outside the track.
    roundedShadow(painter, track, radius, withOpacity(0xFF000000, frame.trackShadowOpacity), {0, 3}, 10, 1);
    QLinearGradient fill(track.topLeft(), track.bottomRight());
    fill.setColorAt(0, frame.trackStart);
    fill.setColorAt(1, frame.trackEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.setClipPath(clip);
    stars(painter, track, frame.starOpacity, starTimeMs);
    knob(painter, track, frame, v, rayTurn);
    if (v < 0.5)
        daytime(painter, track, frame.sunOpacity);
    painter.restore();
}
