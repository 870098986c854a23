/*
 * Works out everything the switch's picture shows at one value: at() clamps v once and derives
 * each position, scale, opacity and colour from it, with the helpers here doing the easing and
 * mixing. No result depends on an earlier frame, so the switch can run backwards or stop anywhere.
 */
#include "theme/theme_toggle_frame.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>

namespace {
QColor blend(QColor from, QColor to, qreal t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

qreal curve(QEasingCurve::Type type, qreal t)
{
    return QEasingCurve(type).valueForProgress(t);
}
} // namespace

QColor ThemeToggleFrame::withOpacity(QRgb rgb, qreal opacity)
{
    // fromRgb ignores the alpha in rgb, so opacity alone decides it.
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(opacity);
    return color;
}

qreal ThemeToggleFrame::easeInOut(qreal t)
{
    // The classic ease-in-out cubic Bézier (0.42, 0, 0.58, 1).
    static const QEasingCurve ease = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return ease.valueForProgress(std::clamp(t, 0.0, 1.0));
}

ThemeToggleFrame ThemeToggleFrame::at(qreal v)
{
    v = std::clamp(v, 0.0, 1.0);
    ThemeToggleFrame frame;
    frame.slide = curve(QEasingCurve::OutCirc, v);
    // Both halves give 1.15 at v = 0.5, so the scale has no jump there. OutBack overshoots its
    // end, so the knob is briefly a little larger than 1.15 before the middle.
    frame.knobScale = v < 0.5 ? 1.0 + 0.15 * curve(QEasingCurve::OutBack, v / 0.5)
                              : 1.15 - 0.15 * curve(QEasingCurve::InOutSine, (v - 0.5) / 0.5);
    frame.knobColor = blend(QColor::fromRgb(0xFFFFD24C), QColor::fromRgb(0xFF9B8BFF), v);
    // At v = 0.7 the share is 0.3 / 0.6 = 0.5, which the symmetric curve leaves at 0.5.
    frame.starOpacity = v < 0.4 ? 0.0 : easeInOut((v - 0.4) / 0.6);
    frame.sunOpacity = std::max(0.0, 1 - 2 * v);
    frame.craterOpacity = std::clamp((v - 0.3) / 0.7, 0.0, 1.0);
    frame.trackStart = blend(QColor::fromRgb(0xFFF6FBFF), QColor::fromRgb(0xFF1A1A2E), v);
    frame.trackEnd = blend(QColor::fromRgb(0xFFDCF2FF), QColor::fromRgb(0xFF16213E), v);
    frame.trackShadowOpacity = 0.05 + 0.15 * v;
    frame.knobShadowNear = blend(withOpacity(0xFFFFC83C, 0.15), withOpacity(0xFF9B8BFF, 0.10), v);
    frame.knobShadowFar = blend(withOpacity(0xFFFFC83C, 0.10), withOpacity(0xFF9B8BFF, 0.05), v);
    return frame;
}
