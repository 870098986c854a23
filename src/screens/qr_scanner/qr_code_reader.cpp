#include "screens/qr_scanner/qr_code_reader.h"

#include <QImage>

#include <ZXing/ReadBarcode.h>

std::optional<QString> QrCodeReader::firstCode(const QImage &frame)
{
    if (frame.isNull())
        return std::nullopt;
    // One grey byte a pixel: camera frames come in many layouts, zxing reads luminance.
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    // The default hints read every format.
    const ZXing::Result result = ZXing::ReadBarcode(view);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}
