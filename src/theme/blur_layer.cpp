/*
 * Blurs whatever a callback paints by way of an off-screen image. draw() renders the callback at
 * device resolution into a transparent layer, runs boxPass() over rows and columns three times and
 * paints the layer back. boxPass() slides a running sum along each line, so its cost per pixel
 * does not grow with the radius.
 */
#include "theme/blur_layer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One box pass of the given radius along rows (horizontal) or columns, on
// premultiplied pixels so that colours do not bleed into transparency.
void boxPass(QImage &image, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<QRgb> line(length);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> QRgb & {
            return horizontal ? reinterpret_cast<QRgb *>(image.scanLine(l))[i]
                              : reinterpret_cast<QRgb *>(image.scanLine(i))[l];
        };
        // Works from a copy, since the window still has to subtract pixels that the loop below has
        // overwritten.
        for (int i = 0; i < length; ++i)
            line[i] = pixel(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Pixels past the ends count as transparent while the divisor stays the same, so the
            // borders fade out.
            if (i < 0 || i >= length)
                return;
            const QRgb p = line[i];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            // No colour sum exceeds the alpha sum, so the result is still validly premultiplied.
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            // With radius 2, the window 3 to 7 around pixel 5 becomes 4 to 8.
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}
} // namespace

void BlurLayer::draw(QPainter &painter, QRectF area, qreal sigma, const std::function<void(QPainter &)> &draw)
{
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Room for the blur to spread: sigma 3 adds 10 logical pixels on each side.
    const qreal margin = std::ceil(3 * sigma) + 1;
    const QRectF padded = area.adjusted(-margin, -margin, margin, margin);
    QImage layer((padded.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the passes write to the image directly.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.scale(scale, scale);
        layerPainter.translate(-padded.topLeft());
        draw(layerPainter);
    }
    // Three box passes of this width approximate a Gaussian of the sigma.
    const int radius = static_cast<int>(std::lround(sigma * scale * 0.93));
    // At scale 1, sigma 3 gives radius 3, but sigma 0.5 gives 0 and the layer stays sharp; at
    // scale 2 the latter gives 1.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(layer, radius, true);
        boxPass(layer, radius, false);
    }
    painter.drawImage(padded, layer);
}
