#include "core_widgets/icons/glyph_icons.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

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

TEST(GlyphIcons, AnUnknownNameIsNoDocument)
{
    EXPECT_TRUE(GlyphIcons().svg(QStringLiteral("nothing"), Qt::black).isEmpty());
}

} // namespace
