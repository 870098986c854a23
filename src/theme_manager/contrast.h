#pragma once

#include <QColor>

/// Legibility of one colour on another, as WCAG measures it: the ratio of
/// the lighter relative luminance to the darker, each plus 0.05 (1 to 21).
/// Text and icons need 4.5 to be read.
namespace Contrast {

inline constexpr double kReadable = 4.5;

/// The relative luminance of the colour's sRGB channels (0 black, 1 white).
double luminance(const QColor &color);
double ratio(const QColor &first, const QColor &second);
/// Black or white, whichever reads better on the background.
QColor readableOn(const QColor &background);
/// The colour itself when it reads on the background, else the nearest mix
/// of it towards readableOn(background) that does.
QColor legibleOn(const QColor &color, const QColor &background);

} // namespace Contrast
