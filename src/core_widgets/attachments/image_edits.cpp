/*
 * Turns the editor's strokes, blur and text into edited copies of a picture. Positions and sizes
 * arrive as fractions and become pixels through two small helpers, so one edit looks alike at
 * different resolutions. Drawing goes through QPainter on a premultiplied copy, while the blur
 * works on raw ARGB32 rows and reaches the columns by transposing the picture. No state is kept
 * between calls apart from the constant brush and emoji tables.
 */
#include "core_widgets/attachments/image_edits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// On an 800 by 400 picture the fraction (0.5, 0.25) becomes the pixel (400, 100). Nothing is
// clamped, so a fraction outside 0 to 1 lands outside the picture, where the painter clips it.
QPointF imageEditsPixel(const QImage &image, QPointF fraction)
{
    return {fraction.x() * image.width(), fraction.y() * image.height()};
}

qreal imageEditsShortSide(const QImage &image)
{
    return std::min(image.width(), image.height());
}

// One pass of a box blur along rows (or, on the transposed picture, columns):
// a running sum over 2r+1 pixels, the edge pixels repeated past the border.
QImage imageEditsBoxRows(const QImage &in, int radius)
{
    QImage out(in.size(), in.format());
    const int width = in.width();
    const int span = 2 * radius + 1;
    for (int y = 0; y < in.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Clamping the index repeats the border pixels, which also covers a radius larger than the
        // row.
        const auto at = [&](int x) { return src[std::clamp(x, 0, width - 1)]; };
        int a = 0, r = 0, g = 0, b = 0;
        // Fills the window for x = 0. With radius 1 and a row starting 10, 20, 30 the sum is 10 +
        // 10 + 20 = 40.
        for (int x = -radius; x <= radius; ++x) {
            const QRgb p = at(x);
            a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        for (int x = 0; x < width; ++x) {
            // Adding half the span rounds to the nearest value instead of down: 40 over 3 pixels
            // is (40 + 1) / 3 = 13.
            dst[x] = qRgba((r + span / 2) / span, (g + span / 2) / span, (b + span / 2) / span,
                           (a + span / 2) / span);
            // Moves the window one pixel right by dropping its leftmost pixel and adding the next
            // one, so the cost per pixel does not grow with the radius. In the row 10, 20, 30 the
            // sum goes from 40 to 40 - 10 + 30 = 60 for x = 1.
            const QRgb gone = at(x - radius);
            const QRgb come = at(x + radius + 1);
            a += qAlpha(come) - qAlpha(gone);
            r += qRed(come) - qRed(gone);
            g += qGreen(come) - qGreen(gone);
            b += qBlue(come) - qBlue(gone);
        }
    }
    return out;
}

// The matrix swaps x and y, so columns become rows. It is its own inverse: a second call turns the
// picture back.
QImage imageEditsTransposed(const QImage &image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const QList<ImageEdits::BrushColour> &ImageEdits::brushColours()
{
    static const QList<BrushColour> colours{
        {QStringLiteral("black"), QColor(0x00, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("white"), QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("blue"), QColor(0x21, 0x96, 0xF3), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("green"), QColor(0x4C, 0xAF, 0x50), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("pink"), QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("purple"), QColor(0x9C, 0x27, 0xB0), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("brown"), QColor(0x79, 0x55, 0x48), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("indigo"), QColor(0x3F, 0x51, 0xB5), QColor(0xFF, 0xFF, 0xFF)},
    };
    return colours;
}

const QStringList &ImageEdits::emoji()
{
    static const QStringList faces{
        QStringLiteral("👍"), QStringLiteral("👎"), QStringLiteral("✅"), QStringLiteral("❌"),
        QStringLiteral("⚠️"), QStringLiteral("❗"), QStringLiteral("❓"), QStringLiteral("🐞"),
        QStringLiteral("🔥"), QStringLiteral("⭐"), QStringLiteral("😀"), QStringLiteral("😢"),
    };
    return faces;
}

QImage ImageEdits::drawStroke(const QImage &image, const QList<QPointF> &points, const QColor &colour, qreal width)
{
    if (points.isEmpty() || image.isNull())
        return image;
    // The painter detaches this copy before it draws, so the caller's picture keeps its pixels
    // even if both shared them.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // A width of 0.01 on a picture with a shorter side of 800 gives a pen of 8 pixels. The floor
    // of 1 keeps thin strokes visible on small pictures.
    painter.setPen(QPen(colour, std::max<qreal>(1, width * imageEditsShortSide(out)), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // A path with a start but no segment paints nothing, so a lone point is drawn on its own; the
    // round cap makes it a disc as wide as the pen.
    if (points.size() == 1) {
        // A tap leaves a dot.
        painter.drawPoint(imageEditsPixel(out, points.first()));
        return out;
    }
    QPainterPath path(imageEditsPixel(out, points.first()));
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(imageEditsPixel(out, points[i]));
    painter.drawPath(path);
    return out;
}

QImage ImageEdits::blur(const QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return image;
    // The row pass needs this layout, with colour not multiplied by alpha, because it reads and
    // writes plain QRgb values.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int pass = 0; pass < 2; ++pass) {
        out = imageEditsBoxRows(out, radius);
        // Blurs the columns as rows of the transposed picture, then transposes again to restore
        // the orientation.
        out = imageEditsTransposed(imageEditsBoxRows(imageEditsTransposed(out), radius));
    }
    return out;
}

QImage ImageEdits::placeText(const QImage &image, const QString &text, QPointF centre, qreal size,
                             const QColor &colour, const QColor &ground)
{
    // Trimming serves the blank test alone; the text is drawn with its own spaces.
    if (text.trimmed().isEmpty() || image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFont font;
    // A size of 0.1 on a 600 by 400 picture gives 40 pixels. Adding 0.5 rounds to the nearest
    // pixel, and at least 4 are used.
    font.setPixelSize(std::max(4, int(size * imageEditsShortSide(out) + 0.5)));
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // The metrics give a box relative to the text's baseline origin, so it has to be moved to the
    // wanted centre before use.
    QRectF box = metrics.boundingRect(text);
    box.moveCenter(imageEditsPixel(out, centre));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    // The ground goes down before the text, which would otherwise be covered. For a 40 pixel font
    // the margin and the corner radius are both 10 pixels.
    if (ground.isValid()) {
        const qreal pad = font.pixelSize() / 4.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(box.adjusted(-pad, -pad, pad, pad), pad, pad);
    }
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    return out;
}
