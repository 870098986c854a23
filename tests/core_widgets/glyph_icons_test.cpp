#include "core_widgets/icons/glyph_icons.h"
#include "core_widgets/icons/svg_image.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

/// The pixels of this colour that the item draws at 48 x 48.
int pixelsIn(SvgImage &item, const QColor &colour)
{
    item.setSize(QSizeF(48, 48));
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Every icon is a document that draws in the colour asked for.
TEST(GlyphIcons, EveryIconDrawsInItsColour)
{
    GlyphIcons icons;
    const QColor colour(0x12, 0x80, 0x34);
    ASSERT_FALSE(icons.names().isEmpty());
    for (const QString &name : icons.names()) {
        SCOPED_TRACE(name.toStdString());
        QSvgRenderer renderer(icons.svg(name, colour).toUtf8());
        ASSERT_TRUE(renderer.isValid());
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        int inColour = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inColour += image.pixelColor(x, y) == colour;
        EXPECT_GT(inColour, 20) << "pixels in the colour";
    }
}

// Items of one document share its parse; an item given another document, or none, changes only itself.
TEST(SvgImage, ItemsOfOneDocumentDrawItAndAnotherDocumentChangesOnlyItsItem)
{
    GlyphIcons icons;
    const QColor red(0xd0, 0x10, 0x10);
    const QColor blue(0x10, 0x20, 0xd0);
    SvgImage first;
    SvgImage second;
    first.setSvg(icons.svg(QStringLiteral("close"), red));
    second.setSvg(icons.svg(QStringLiteral("close"), red));
    EXPECT_GT(pixelsIn(first, red), 20);
    EXPECT_GT(pixelsIn(second, red), 20);

    second.setSvg(icons.svg(QStringLiteral("close"), blue));
    EXPECT_GT(pixelsIn(second, blue), 20);
    EXPECT_EQ(pixelsIn(second, red), 0);
    EXPECT_GT(pixelsIn(first, red), 20) << "the first item keeps its document";

    second.setSvg(QString());
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(pixelsIn(second, blue), 0);
    EXPECT_TRUE(first.valid());

    // The blue document has no item left; a new one parses it again.
    SvgImage third;
    third.setSvg(icons.svg(QStringLiteral("close"), blue));
    EXPECT_GT(pixelsIn(third, blue), 20);
}

TEST(GlyphIcons, AnUnknownNameIsNoDocument)
{
    EXPECT_TRUE(GlyphIcons().svg(QStringLiteral("nothing"), Qt::black).isEmpty());
}

} // namespace
