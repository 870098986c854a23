/*
 * Checks the picture editing functions on small plain images whose changed pixels can be located
 * exactly, then runs the same tools through an edit session. Positions are fractions of the
 * picture, so tests turn them into pixels and look there, or compare the bounding box of all
 * changes with an allowed area. The functions return a new image and leave their input alone,
 * whereas the session keeps one current picture that each tool changes in turn, so the order of
 * steps in its test matters.
 */
#include "core_widgets/attachments/image_edit_session.h"
#include "core_widgets/attachments/image_edits.h"

#include <QBuffer>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// RGB32 has no transparency, so comparing the rgb() of two pixels is a full comparison in these
// tests.
QImage plain(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The pixels of `image` that differ from `colour`, as a bounding box.
QRect changedArea(const QImage &image, const QColor &colour)
{
    // Uniting a null rectangle with another gives the other, so the box starts at the first
    // differing pixel. An image without differences returns an empty rectangle, which tests use to
    // say that nothing was drawn.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                area |= QRect(x, y, 1, 1);
    return area;
}

// Reads only the red channel, which is enough for the grey picture it is used on. A uniform
// picture gives 0, a black and white one 255.
int spread(const QImage &image)
{
    int low = 255, high = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int red = qRed(image.pixel(x, y));
            low = std::min(low, red);
            high = std::max(high, red);
        }
    return high - low;
}

} // namespace

TEST(ImageEditsTest, BrushesAreEightDistinctColoursEachWithAContrast)
{
    const auto &brushes = ImageEdits::brushColours();
    QStringList names;
    // The set drops repeated colours, so a size of 8 below proves that all are distinct. The names
    // are compared in order because the session picks a brush by its index.
    QSet<QRgb> colours;
    for (const auto &brush : brushes) {
        names << brush.name;
        colours.insert(brush.colour.rgb());
        // The contrast must be readable on the brush: far apart in lightness.
        EXPECT_GT(std::abs(brush.colour.lightness() - brush.contrast.lightness()), 60) << brush.name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"black", "white", "blue", "green", "pink", "purple", "brown", "indigo"}));
    EXPECT_EQ(colours.size(), 8);
    EXPECT_FALSE(ImageEdits::emoji().isEmpty());
}

TEST(ImageEditsTest, StrokesColourTheirPathOnly)
{
    const QImage white = plain(100, 50, Qt::white);
    struct Case
    {
        const char *name;
        QList<QPointF> points;
        QRect inside; // must hold every changed pixel
        QPoint painted; // must be in the brush colour
    };
    // On the 100 by 50 picture the point (0.1, 0.5) is pixel (10, 25), and the allowed area leaves
    // room around it for the width of the line. In the last case the stroke runs on to x = 150, so
    // the last column, 99, must still be painted.
    const QList<Case> cases{
        {"across the middle", {{0.1, 0.5}, {0.9, 0.5}}, QRect(5, 20, 90, 11), QPoint(50, 25)},
        {"a corner to corner line", {{0, 0}, {1, 1}}, QRect(-5, -5, 110, 60), QPoint(50, 25)},
        {"a tap leaves a dot", {{0.5, 0.5}}, QRect(45, 20, 11, 11), QPoint(50, 25)},
        {"beyond the edge is cut off", {{0.5, 0.5}, {1.5, 0.5}}, QRect(45, 20, 56, 11), QPoint(99, 25)},
    };
    for (const Case &c : cases) {
        const QImage out = ImageEdits::drawStroke(white, c.points, Qt::blue, 0.1);
        EXPECT_EQ(out.size(), white.size()) << c.name;
        EXPECT_EQ(out.pixelColor(c.painted).rgb(), QColor(Qt::blue).rgb()) << c.name;
        const QRect changed = changedArea(out, Qt::white);
        EXPECT_TRUE(c.inside.contains(changed)) << c.name;
    }
    EXPECT_EQ(ImageEdits::drawStroke(white, {}, Qt::blue, 0.1), white) << "no points, no change";
    // One input serves all the cases, so a stroke painted into it would also spoil the cases after
    // it.
    EXPECT_EQ(white.pixelColor(50, 25), QColor(Qt::white)) << "the input stays as it was";
}

TEST(ImageEditsTest, BlurSoftensEdgesAndKeepsPlainAreas)
{
    // Columns 0 to 19 are black and 20 to 39 white, so the edge lies between the two columns
    // sampled below.
    QImage halves = plain(40, 20, Qt::black);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            halves.setPixelColor(x, y, Qt::white);

    struct Case
    {
        int radius;
        bool softened;
    };
    // A radius of zero or less must leave the edge sharp instead of failing.
    for (const Case c : {Case{0, false}, Case{-3, false}, Case{1, true}, Case{4, true}}) {
        const QImage out = ImageEdits::blur(halves, c.radius);
        ASSERT_EQ(out.size(), halves.size());
        const int nearEdge = qRed(out.pixel(19, 10));
        if (c.softened) {
            EXPECT_GT(nearEdge, 0) << c.radius;
            EXPECT_LT(qRed(out.pixel(20, 10)), 255) << c.radius;
            EXPECT_EQ(qRed(out.pixel(0, 10)), 0) << "far from the edge stays black, radius " << c.radius;
            EXPECT_EQ(qRed(out.pixel(39, 10)), 255) << "far from the edge stays white, radius " << c.radius;
        } else {
            EXPECT_EQ(nearEdge, 0) << c.radius;
        }
    }
    EXPECT_EQ(spread(ImageEdits::blur(plain(30, 30, QColor(90, 90, 90)), 5)), 0) << "a plain picture stays plain";
    const QImage larger = ImageEdits::blur(halves, 4);
    EXPECT_LT(qRed(larger.pixel(16, 10)) - qRed(ImageEdits::blur(halves, 1).pixel(16, 10)), 256);
    // Column 16 is four pixels from the first white column, 20, so a radius of 4 brings more white
    // there than a radius of 1.
    EXPECT_GT(qRed(larger.pixel(16, 10)), qRed(ImageEdits::blur(halves, 1).pixel(16, 10)))
        << "a larger radius reaches further";
}

TEST(ImageEditsTest, TextLandsAroundItsPointOnItsGround)
{
    const QImage white = plain(200, 100, Qt::white);
    // The point (0.25, 0.5) is pixel (50, 50) here, and 0.2 of the shorter side, 100, makes the
    // text about 20 pixels high. The checks allow some distance because the ink of the letters is
    // not centred exactly.
    const QImage out = ImageEdits::placeText(white, QStringLiteral("Bug"), {0.25, 0.5}, 0.2, Qt::black);
    const QRect changed = changedArea(out, Qt::white);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_LT(std::abs(changed.center().x() - 50), 12);
    EXPECT_LT(std::abs(changed.center().y() - 50), 12);
    EXPECT_LT(changed.height(), 40) << "the size follows the picture's shorter side";

    // White text on a white picture would leave no trace by itself, so the changed area found here
    // is that of the ground.
    const QImage grounded =
        ImageEdits::placeText(white, QStringLiteral("Bug"), {0.75, 0.5}, 0.2, Qt::white, Qt::black);
    EXPECT_EQ(grounded.pixelColor(changedArea(grounded, Qt::white).topLeft() + QPoint(4, 1)).rgb(),
              QColor(Qt::black).rgb()) << "white text sits on its black ground";
    EXPECT_GT(changedArea(grounded, Qt::white).left(), 100);

    for (const QString &blank : {QString(), QStringLiteral("   ")})
        EXPECT_TRUE(changedArea(ImageEdits::placeText(white, blank, {0.5, 0.5}, 0.2, Qt::black), Qt::white).isEmpty());
}

TEST(ImageEditsTest, TheSessionAppliesEachToolToItsPicture)
{
    // Declared before the session, so the folder is removed only after the session using it is
    // gone.
    QTemporaryDir folder;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    plain(120, 80, Qt::white).save(&out, "PNG");
    ImageEditSession session(png, folder.path());
    ASSERT_TRUE(session.isValid());
    EXPECT_EQ(session.brushes().size(), 8);

    QUrl preview = session.preview();
    // Brush 2 is blue in the list checked above. The line runs along row 40, the middle of the 80
    // rows, and so through pixel (60, 40).
    session.draw({QPointF(0.1, 0.5), QPointF(0.9, 0.5)}, 2, 0.05);
    EXPECT_EQ(session.image().pixelColor(60, 40).rgb(), ImageEdits::brushColours()[2].colour.rgb());
    EXPECT_NE(session.preview(), preview) << "each edit shows a new preview";

    // Taken before the blur: five rows above the middle the picture is still white.
    EXPECT_EQ(session.image().pixelColor(60, 35).rgb(), QColor(Qt::white).rgb());
    session.blur();
    EXPECT_NE(session.image().pixelColor(60, 36).rgb(), QColor(Qt::white).rgb()) << "the line spreads";

    const QImage before = session.image();
    session.addText(QStringLiteral("   "), 0.5, 0.5, 0);
    EXPECT_EQ(session.image(), before) << "blank text changes nothing";
    session.addText(QStringLiteral("Here"), 0.5, 0.2, 99); // a brush past the end takes the last one
    EXPECT_NE(session.image(), before);
    session.addEmoji(ImageEdits::emoji().first(), 0.5, 0.8);
    // The bottom 24 rows start at row 56 and hold the emoji, placed at 0.8 of 80, row 64. The line
    // at row 40 and the text near row 16 lie above this strip.
    EXPECT_FALSE(changedArea(session.image().copy(0, 56, 120, 24), Qt::white).isEmpty());
    // JPEG changes pixel values, so only the size is compared.
    EXPECT_EQ(QImage::fromData(session.jpeg(), "JPEG").size(), QSize(120, 80));
}
