/*
 * Draws QR codes, passes the images to QrCodeReader::firstCode and compares the result with the
 * encoded text. Whole codes are read from a simulated camera frame at several angles, while images
 * without a complete code must give nullopt.
 */
#include "screens/qr_scanner/qr_code_reader.h"

#include "support/qr_image.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

using testing_support::qrImage;

// A camera frame: the code small, off centre and turned on a grey scene, in
// the colour layout a camera delivers.
QImage cameraFrame(const QString &text, qreal degrees)
{
    QImage frame(640, 480, QImage::Format_ARGB32);
    frame.fill(QColor(150, 150, 150));
    QPainter painter(&frame);
    // Moving the origin before rotating makes the code turn about its own centre. That point,
    // (380, 220), is off the frame's centre at (320, 240).
    painter.translate(380, 220);
    painter.rotate(degrees);
    const QImage code = qrImage(text, 200);
    // Starting at minus half the size puts the image's centre on the origin; an image 200 wide
    // would start at x = -100.
    painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    return frame;
}

struct ReadCase
{
    const char *name;
    QString text;
    qreal degrees;
};

TEST(QrCodeReaderTest, ReadsTheCodeOfAFrameAsWritten)
{
    const ReadCase cases[] = {
        {"issue link", QStringLiteral("https://jira.example.com/browse/TRL-1"), 0},
        {"turned a little", QStringLiteral("https://jira.example.com/browse/TRL-1"), 12},
        {"upside down", QStringLiteral("https://jira.example.com/browse/TRL-1"), 180},
        {"bare JQL with quotes", QStringLiteral("jql=project = \"TRL\" AND text ~ 'a b'"), 0},
        {"not a link, not Latin", QStringLiteral("Заявка №7 — ✓"), 0},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(QrCodeReader::firstCode(cameraFrame(c.text, c.degrees)), std::optional(c.text)) << c.name;
}

TEST(QrCodeReaderTest, AFrameWithoutACodeGivesNothing)
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(QrCodeReader::firstCode(blank), std::nullopt);
    EXPECT_EQ(QrCodeReader::firstCode(QImage()), std::nullopt);
    // Half a code is no code.
    const QImage code = qrImage(QStringLiteral("https://jira.example.com/browse/TRL-1"));
    // The left half lacks the finder pattern of the top right corner, one of the three a reader
    // locates a code by.
    EXPECT_EQ(QrCodeReader::firstCode(code.copy(0, 0, code.width() / 2, code.height())), std::nullopt);
}

} // namespace
