#pragma once

#include <QImage>
#include <QString>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

namespace testing_support {

/// A QR code of `text`, black on white, about `side` pixels square with a
/// quiet zone: what a camera frame of a printed code holds.
inline QImage qrImage(const QString &text, int side = 240)
{
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(4)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(text.toStdWString(), side, side);
    QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < matrix.width(); ++x)
            row[x] = matrix.get(x, y) ? 0 : 255;
    }
    return image;
}

} // namespace testing_support
