/*
 * Measures the contrast of two colours and uses it to pick or mix a readable foreground. luminance
 * feeds ratio, and the other two functions decide by ratio alone; alpha takes no part in the
 * measure.
 */
#include "theme_manager/contrast.h"

#include <algorithm>
#include <cmath>

namespace {
// Undoes the sRGB transfer curve for a channel from 0 to 1, so 0.5 becomes about 0.214.
double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double Contrast::luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
           + 0.0722 * linearChannel(rgb.blueF());
}

// The order of the arguments does not matter; black and white give 1.05 / 0.05 = 21.
double Contrast::ratio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Contrast::readableOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor Contrast::legibleOn(const QColor &color, const QColor &background)
{
    if (ratio(color, background) >= kReadable)
        return color;
    const QColor target = readableOn(background);
    const QColor from = color.toRgb();
    // Twenty steps of 5 % each; the last one is the target itself.
    for (int step = 1; step <= 20; ++step) {
        const double share = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * share),
                                              float(from.greenF() + (target.greenF() - from.greenF()) * share),
                                              float(from.blueF() + (target.blueF() - from.blueF()) * share),
                                              from.alphaF());
        if (ratio(mixed, background) >= kReadable)
            return mixed;
    }
    // The better of black and white reaches at least about 4.58 on any opaque background, so the
    // target passes kReadable.
    return target;
}
