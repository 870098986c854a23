#pragma once

#include <QString>

#include <optional>

class QImage;

namespace QrCodeReader {
/// The text of the first code of any format found in the frame; none when the
/// frame holds no readable code.
std::optional<QString> firstCode(const QImage &frame);
} // namespace QrCodeReader
