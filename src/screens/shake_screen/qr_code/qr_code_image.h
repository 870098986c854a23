#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

/// A QR code's modules, made by libqrencode: byte-mode data, the smallest
/// version that holds it, error correction level H.
class QrCodeMatrix
{
public:
    /// None when the text is empty or longer than the largest symbol holds at level H.
    static std::optional<QrCodeMatrix> encode(const QString &text);

    /// Modules on a side.
    int width() const { return m_width; }
    int version() const { return m_version; }
    bool isDark(int x, int y) const { return m_dark[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }

private:
    QrCodeMatrix(int width, int version, std::vector<bool> dark);

    int m_width;
    int m_version;
    std::vector<bool> m_dark;
};

namespace qr_code_image {

/// The most bytes of text a code holds at level H (version 40).
constexpr int kMaxBytes = 1273;

/// The app icon on a white ground 40 pixels wider on each side: the mark in
/// the code's middle.
QImage centerPicture();

/// The code drawn `side` pixels square, inside `margin` pixels on each side:
/// square modules of `color`, nothing behind them, and `center` (when given)
/// over the middle fifth of the code.
QImage render(const QrCodeMatrix &matrix, int side, const QColor &color, const QImage &center, int margin = 0);

} // namespace qr_code_image
