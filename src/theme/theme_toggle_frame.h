#pragma once

#include <QColor>

/// What the toggle's picture shows at one value v of its switch, from 0
/// (light) to 1 (dark): the four animations and the blends built on them.
struct ThemeToggleFrame
{
    qreal slide = 0;
    qreal knobScale = 1;
    QColor knobColor;
    qreal starOpacity = 0;
    /// Sun rays and light-mode decorations; zero from v = 0.5 on.
    qreal sunOpacity = 1;
    /// Moon craters; zero up to v = 0.3.
    qreal craterOpacity = 0;
    QColor trackStart;
    QColor trackEnd;
    qreal trackShadowOpacity = 0.05;
    QColor knobShadowNear;
    QColor knobShadowFar;

    static ThemeToggleFrame at(qreal v);
    /// The star growth curve's value at a time share t (0 to 1).
    static qreal easeInOut(qreal t);
    /// An opaque colour rgb drawn at opacity (0 to 1).
    static QColor withOpacity(QRgb rgb, qreal opacity);
};
