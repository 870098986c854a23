/*
 * Encodes text into a square grid of dark and light modules, then paints that grid as an image
 * with an optional picture in the middle. encode() is the only way to obtain a matrix, so render()
 * can rely on a filled grid.
 */
#include "screens/shake_screen/qr_code/qr_code_image.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

QrCodeMatrix::QrCodeMatrix(int width, int version, std::vector<bool> dark)
    : m_width(width)
    , m_version(version)
    , m_dark(std::move(dark))
{
}

std::optional<QrCodeMatrix> QrCodeMatrix::encode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: an Arabic letter takes two.
    if (bytes.isEmpty() || bytes.size() > qr_code_image::kMaxBytes)
        return std::nullopt;
    // Version 0: the smallest that holds the data.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0, QR_ECLEVEL_H),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    std::vector<bool> dark(std::size_t(code->width) * std::size_t(code->width));
    // libqrencode gives one byte per module, row by row, and only its lowest bit says dark; the
    // higher bits describe the module's role. isDark() relies on the same row order.
    for (std::size_t i = 0; i < dark.size(); ++i)
        dark[i] = (code->data[i] & 1) != 0;
    return QrCodeMatrix(code->width, code->version, std::move(dark));
}

namespace qr_code_image {

QImage centerPicture()
{
    const QImage icon(QStringLiteral(":/Trelliq/SplashScreen/assets/app_icon/icon.png"));
    if (icon.isNull())
        return {};
    QImage framed(icon.width() + 80, icon.height() + 80, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(40, 40, icon);
    return framed;
}

QImage render(const QrCodeMatrix &matrix, int side, const QColor &color, const QImage &center, int margin)
{
    QImage picture(side + 2 * margin, side + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Often a fraction: 25 modules on 280 pixels are 11.2 each. The first then spans 0 to 11.2 and
    // is painted 0 to 12, the second 11.2 to 22.4 and is painted 11 to 23.
    const double module = double(side) / matrix.width();
    for (int y = 0; y < matrix.width(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            if (!matrix.isDark(x, y))
                continue;
            // Edges rounded outward, so that neighbouring modules leave no seam.
            const QPointF from(margin + x * module, margin + y * module);
            const QPointF to(margin + (x + 1) * module, margin + (y + 1) * module);
            painter.fillRect(QRectF(from, to).toAlignedRect(), color);
        }
    }
    if (!center.isNull()) {
        // With a side of 280 and a margin of 40 the mark is 56 wide and runs from 152 to 208. It
        // hides the modules beneath it, which a reader has to recover through the error correction
        // chosen in encode().
        const double mark = side / 5.0;
        const QRectF target(margin + (side - mark) / 2, margin + (side - mark) / 2, mark, mark);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, center);
    }
    return picture;
}

} // namespace qr_code_image
