/*
 * Checks the SVG text returned for an icon by parsing it with QSvgRenderer and by looking for the
 * colours that were passed in. The tests go from the colour helper to single documents, then to
 * rendered pixels, a live theme and lookup by name. The svg and hex calls are static and take
 * either two colours, accent before gray, or a ThemeManager to read them from; the lookup by name
 * goes through an object.
 */
#include "core_widgets/icons/pelmora_svg_icons.h"

#include "theme_manager/theme_manager.h"

#include <QMetaEnum>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

using Icon = PelmoraSVGIcons::Icon;

TEST(PelmoraSVGIcons, WritesColoursAsUpperCaseRgbWithoutAlpha)
{
    // The alpha of 0x80 leaves no trace, and in the next check 0x0c becomes 0C: a channel below 16
    // keeps its leading zero.
    EXPECT_EQ(PelmoraSVGIcons::hex(QColor(0x00, 0x52, 0xCC, 0x80)), QStringLiteral("#0052CC"));
    EXPECT_EQ(PelmoraSVGIcons::hex(QColor(0xab, 0x0c, 0x0d)), QStringLiteral("#AB0C0D"));
}

TEST(PelmoraSVGIcons, EveryIconIsAValidDocumentInItsColours)
{
    const QColor accent(0x00, 0x52, 0xCC);
    const QColor gray(0x12, 0x34, 0x56);
    const QMetaEnum icons = QMetaEnum::fromType<Icon>();
    // Walking the meta enum brings a newly declared icon under these checks without a change here.
    for (int i = 0; i < icons.keyCount(); ++i) {
        const auto icon = Icon(icons.value(i));
        const QString svg = PelmoraSVGIcons::svg(icon, accent, gray);
        SCOPED_TRACE(icons.key(i));
        QSvgRenderer renderer(svg.toUtf8());
        EXPECT_TRUE(renderer.isValid());
        EXPECT_FALSE(svg.contains(QStringLiteral("<script"))) << svg.toStdString();
        // These two icons are drawn with the gray argument, so the accent is not looked for in
        // them.
        const bool grayIcon = icon == Icon::selectFieldRightIcon || icon == Icon::transitionRightArrowSVGIcon;
        EXPECT_TRUE(svg.contains(grayIcon ? QStringLiteral("#123456") : QStringLiteral("#0052CC")));
        if (icon == Icon::bottomsheetAssets)
            EXPECT_TRUE(svg.contains(QStringLiteral("width=\"100%\"")));
        else
            EXPECT_FALSE(renderer.defaultSize().isEmpty());
    }
}

TEST(PelmoraSVGIcons, SizesFollowTheTable)
{
    QSvgRenderer add(PelmoraSVGIcons::svg(Icon::addSVG, Qt::blue, Qt::gray).toUtf8());
    EXPECT_DOUBLE_EQ(add.viewBoxF().width(), 19.85);
    QSvgRenderer clock(PelmoraSVGIcons::svg(Icon::fourtyToFiftyPercentClock, Qt::blue, Qt::gray).toUtf8());
    EXPECT_DOUBLE_EQ(clock.viewBoxF().width(), 72.02);
    EXPECT_DOUBLE_EQ(clock.viewBoxF().height(), 83.771);
}

// The face of each stopwatch is filled by its share; more time, more accent.
TEST(PelmoraSVGIcons, StopwatchFacesFillInOrder)
{
    const Icon order[] = {Icon::oneToFivePercentClock,       Icon::fiveToTenPercentClock,
                          Icon::tenToFifteenPercentClock,    Icon::fifteenToTwentyfivePercentClock,
                          Icon::twentyfiveToFourtyPercentClock, Icon::fourtyToFiftyPercentClock,
                          Icon::fiftyToSeventyfivePercentClock, Icon::seventyFiveToEightyfivePercentClock,
                          Icon::eightyFiveToHundredPercentClock};
    // Starting at 0 with a strict comparison means even the first face must show some accent.
    int previous = 0;
    for (Icon icon : order) {
        QSvgRenderer renderer(PelmoraSVGIcons::svg(icon, QColor(255, 0, 0), Qt::gray).toUtf8());
        // render() stretches the drawing over the whole canvas, about twice the clock's 72.02 by
        // 83.771 view box.
        QImage image(144, 168, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Red above 200 with green below 60 picks out the accent; Qt::gray, white and untouched
        // transparent pixels fall outside.
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).green() < 60;
        EXPECT_GT(red, previous) << int(icon);
        previous = red;
    }
}

TEST(PelmoraSVGIcons, FollowsTheThemeOnEveryRead)
{
    ThemeManager theme;
    theme.configure(FlavorType::trelliq, ThemeType::LightMode);
    const QString light = PelmoraSVGIcons::svg(Icon::eyeSVGIcon, theme);
    EXPECT_EQ(light, PelmoraSVGIcons::svg(Icon::eyeSVGIcon, theme));
    EXPECT_TRUE(light.contains(PelmoraSVGIcons::hex(theme.getColor(ColorKey::AccentColor))));
    // The same manager is switched in place, so the next read has to take its accent from the
    // manager's present state.
    theme.configure(FlavorType::trelliq, ThemeType::DarkMode);
    EXPECT_TRUE(PelmoraSVGIcons::svg(Icon::eyeSVGIcon, theme)
                    .contains(PelmoraSVGIcons::hex(theme.getColor(ColorKey::AccentColor))));
}

TEST(PelmoraSVGIcons, NamesReachTheIcons)
{
    PelmoraSVGIcons icons;
    EXPECT_EQ(icons.named(QStringLiteral("addSVG"), Qt::blue, Qt::gray), PelmoraSVGIcons::svg(Icon::addSVG, Qt::blue, Qt::gray));
    EXPECT_TRUE(icons.named(QStringLiteral("noSuchIcon"), Qt::blue, Qt::gray).isEmpty());
    EXPECT_EQ(icons.names().size(), 21);
}

} // namespace
