/*
 * Checks the animated theme toggle in layers: the generated stars, the frame values for a position
 * v, the painted pixels, and the QML item's answer to taps. Position 0 is the light end and 1 the
 * dark end, for the frame and painter as for the item's progress property. The rendering test
 * paints straight into an image without a window, while the ToggleQml fixture shows the item in a
 * software-rendered window with a ThemeScope behind it. Animations are off there unless a test
 * turns them on.
 */
#include "support/await.h"
#include "support/theme_scope.h"
#include "support/screenshots.h"

#include "theme/theme_toggle_frame.h"
#include "theme/theme_toggle_painter.h"
#include "theme/theme_toggle_stars.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Links the static QML plugin into this binary; without it the import of Trelliq.Theme in the
// snippets below would not resolve.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)

namespace {

using testing_support::waitUntil;

// The literals 64 and 36 in the expectations, the image size and the item size repeat this track,
// so they have to change together with it.
const QSizeF kTrack(64, 36);

TEST(ToggleStars, TwelveStarsFromTheFixedSeedWithinTheirRanges)
{
    const auto stars = ThemeToggleStars::generate(kTrack);
    ASSERT_EQ(stars.size(), 12u);
    EXPECT_EQ(stars, ThemeToggleStars::generate(kTrack)) << "the same on every build";
    for (const ToggleStar &star : stars) {
        EXPECT_GE(star.diameter, 1.0);
        EXPECT_LT(star.diameter, 2.5);
        EXPECT_GE(star.growthMs, 1500);
        EXPECT_LT(star.growthMs, 2500);
        EXPECT_GE(star.top, 0.0);
        EXPECT_LT(star.top, 36.0);
        // All in the left 60 % of the track.
        EXPECT_GE(star.right, 0.4 * 64);
        // The distance is measured from the track's right edge: the lower bound of 25.6 puts a
        // star's right side at x = 38.4 at most, and 64 would put it at x = 0.
        EXPECT_LT(star.right, 64.0);
    }
    // The first star from the standard Mersenne Twister's words for seed 42:
    // 1608637542, 3421126067, (4083286876 unused), 787846414, 3143890026.
    EXPECT_NEAR(stars[0].diameter, 1 + 1.5 * (1608637542 / 4294967296.0), 1e-9);
    // The second word divided by 2^32 is about 0.7965, so the growth time is 1500 plus the whole
    // part of 796.5.
    EXPECT_EQ(stars[0].growthMs, 2296);
    EXPECT_NEAR(stars[0].top, 36 * (787846414 / 4294967296.0), 1e-9);
    // The last two words give about 0.183 and 0.732, which puts the star about 6.6 below the top
    // and 53.7 from the right edge.
    EXPECT_NEAR(stars[0].right, 64 * (0.4 + 0.6 * (3143890026 / 4294967296.0)), 1e-9);
}

TEST(ToggleFrame, EndsAndHalfway)
{
    const ThemeToggleFrame light = ThemeToggleFrame::at(0);
    EXPECT_DOUBLE_EQ(light.slide, 0);
    EXPECT_DOUBLE_EQ(light.knobScale, 1);
    EXPECT_EQ(light.knobColor.rgb(), 0xFFFFD24Cu);
    EXPECT_DOUBLE_EQ(light.starOpacity, 0);
    EXPECT_DOUBLE_EQ(light.sunOpacity, 1);
    EXPECT_DOUBLE_EQ(light.craterOpacity, 0);
    EXPECT_EQ(light.trackStart.rgb(), 0xFFF6FBFFu);
    EXPECT_EQ(light.trackEnd.rgb(), 0xFFDCF2FFu);

    const ThemeToggleFrame dark = ThemeToggleFrame::at(1);
    EXPECT_DOUBLE_EQ(dark.slide, 1);
    EXPECT_NEAR(dark.knobScale, 1, 1e-9);
    EXPECT_EQ(dark.knobColor.rgb(), 0xFF9B8BFFu);
    EXPECT_DOUBLE_EQ(dark.starOpacity, 1);
    EXPECT_DOUBLE_EQ(dark.craterOpacity, 1);
    EXPECT_EQ(dark.trackStart.rgb(), 0xFF1A1A2Eu);
    EXPECT_EQ(dark.trackEnd.rgb(), 0xFF16213Eu);
    EXPECT_NEAR(dark.trackShadowOpacity, 0.2, 1e-9);

    const ThemeToggleFrame half = ThemeToggleFrame::at(0.5);
    EXPECT_NEAR(half.knobScale, 1.15, 1e-9);
    EXPECT_DOUBLE_EQ(half.sunOpacity, 0);
    // The value fits a linear fade that starts at v = 0.3 and ends at 1: (0.5 - 0.3) / 0.7 =
    // 0.2857.
    EXPECT_NEAR(half.craterOpacity, 0.2857, 1e-3);

    EXPECT_DOUBLE_EQ(ThemeToggleFrame::at(0.4).starOpacity, 0) << "stars wait until v = 0.4";
    EXPECT_GT(ThemeToggleFrame::at(0.4).sunOpacity, 0) << "rays and craters overlap between 0.3 and 0.5";
    EXPECT_GT(ThemeToggleFrame::at(0.4).craterOpacity, 0);
    // The knob is larger here than the 1.15 it has at halfway, so its scale does not simply rise
    // up to the middle.
    EXPECT_GT(ThemeToggleFrame::at(0.25).knobScale, 1.15) << "the first half overshoots";
}

// The toggle's picture at 4x, its track at the origin.
QImage renderAt(qreal v)
{
    // pixel() multiplies by the same 4; a change here alone would make it sample the wrong places.
    constexpr int kScale = 4;
    QImage image(QSize(64, 36) * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    ThemeTogglePainter::paint(painter, QRectF(QPointF(0, 0), kTrack), v, 0, 2500);
    painter.end();
    // A failed save is recorded but does not end the function, since gtest's fatal assertions
    // cannot be used in one that returns a value.
    EXPECT_TRUE(testing_support::saveScreenshot(image, QStringLiteral("theme_toggle_%1.png").arg(v > 0.5 ? "dark" : "light")));
    return image;
}

// Takes a point in track units, so {42, 3} reads the image pixel (168, 12).
QColor pixel(const QImage &image, QPointF at)
{
    return image.pixelColor((at * 4).toPoint());
}

TEST(ToggleRendering, EndStates)
{
    const QImage light = renderAt(0);
    const QImage dark = renderAt(1);
    // This is 28.8, so 3.6 + 0.5 * k = 18 is the middle of the track's height. The sun is sampled
    // at x = 28.04 and the moon at x = 58.24.
    const qreal k = 0.8 * 36;

    // Light: a pale track and a yellow sun on the left.
    const QColor sky = pixel(light, {42, 3});
    EXPECT_GT(sky.red(), 200);
    EXPECT_GT(sky.blue(), 220);
    const QColor sun = pixel(light, {5 + 0.5 * k + 0.3 * k, 3.6 + 0.5 * k});
    EXPECT_GT(sun.red(), 220);
    EXPECT_LT(sun.blue(), 200);

    // Dark: a night track, a lavender moon on the right, white stars.
    const QColor night = pixel(dark, {42, 3});
    EXPECT_LT(night.red(), 80);
    EXPECT_LT(night.green(), 80);
    const QColor moon = pixel(dark, {35.2 + 0.8 * k, 3.6 + 0.5 * k});
    EXPECT_GT(moon.blue(), moon.red());
    EXPECT_GT(moon.blue(), 200);
    QPainterPath trackShape;
    // The inset leaves a shape of 62 by 34, for which a radius of 17 gives fully round ends; star
    // centres on the outermost edge are thus left out.
    trackShape.addRoundedRect(QRectF(QPointF(0, 0), kTrack).adjusted(1, 1, -1, -1), 17, 17);
    int starsSeen = 0;
    for (const ToggleStar &star : ThemeToggleStars::generate(kTrack)) {
        // Turns the distance from the right edge into an x from the left: the first star's centre
        // is at about (9.51, 7.38).
        const QPointF centre(64 - star.right - star.diameter / 2, star.top + star.diameter / 2);
        if (centre.x() > 33 || !trackShape.contains(centre))
            continue; // behind the knob or off the track
        EXPECT_GT(pixel(dark, centre).lightness(), 150) << centre.x() << "," << centre.y();
        // A bare night track would fail this against the pale one: their start colours have grey
        // values of 29 and 249.
        EXPECT_LT(qGray(pixel(light, centre).rgb()) - qGray(pixel(dark, centre).rgb()), 100);
        ++starsSeen;
    }
    // Keeps the test from passing because the loop skipped nearly every star.
    EXPECT_GT(starsSeen, 4);
}

class ToggleQml : public testing::Test
{
protected:
    // The graphics API has to be chosen before a window sets up its scene graph, and suite setup
    // runs before the fixture creates m_window.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Writes the mode into the QML source, so the item is created with it instead of being
    // switched afterwards. Returns null after recording a failure if creation fails, so callers
    // must check the result.
    QQuickItem *load(bool dark)
    {
        m_theme.attach(m_engine);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(QByteArray("import Trelliq.Theme\nAnimatedThemeToggle { dark: ") + (dark ? "true" : "false")
                              + " }\n",
                          QUrl(QStringLiteral("file:///toggle_test.qml")));
        m_item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_item) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // This sets only the visual parent; m_item keeps the ownership.
        m_item->setParentItem(m_window.contentItem());
        m_item->setPosition({20, 20});
        m_item->setSize({64, 36});
        m_window.resize(104, 76);
        m_window.show();
        EXPECT_TRUE(waitUntil([this] { return m_window.isExposed(); }));
        return m_item.get();
    }
    qreal progress() const { return m_item->property("progress").toReal(); }

    // Members are destroyed in reverse order: the item goes before its window and engine, and the
    // theme that they read goes last.
    ThemeScope m_theme;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_item;
};

TEST_F(ToggleQml, StartsInDarkModeWithoutAnimation)
{
    // With animations on: the start position must not come from one.
    m_theme.theme->setAnimated(true);
    ASSERT_NE(load(true), nullptr);
    EXPECT_DOUBLE_EQ(progress(), 1);
}

TEST_F(ToggleQml, TapAsksForTheOtherModeAndMovesAtOnce)
{
    QQuickItem *toggle = load(false);
    ASSERT_NE(toggle, nullptr);
    // The signal is declared in QML and has no C++ member pointer, hence the string form.
    QSignalSpy chosen(toggle, SIGNAL(themeChosen(bool)));
    // The item sits at (20, 20) and measures 64 by 36, so (52, 38) is its centre.
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, QPoint(52, 38));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen.at(0).at(0).toBool());
    EXPECT_DOUBLE_EQ(progress(), 1);

    // A second tap before the mode arrives asks for the same mode again.
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, QPoint(52, 38));
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_TRUE(chosen.at(1).at(0).toBool());

    // The refused change leaves the toggle where the tap put it; a real
    // change of the mode moves it.
    toggle->setProperty("dark", false);
    // The property was already false, so setting it again signals no change and the progress stays
    // at 1. Going to true and back below is a real change.
    EXPECT_DOUBLE_EQ(progress(), 1);
    toggle->setProperty("dark", true);
    toggle->setProperty("dark", false);
    EXPECT_DOUBLE_EQ(progress(), 0);
}

} // namespace
