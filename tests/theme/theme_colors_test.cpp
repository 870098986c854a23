/*
 * Checks that the colours QML reads through Theme match the theme manager's, adjusted for
 * legibility, and that changes of mode, text direction and font scale reach listeners and
 * bindings. Tests build their own ThemeScope, so manager, preference store and Theme start fresh
 * in light mode. A mode change begins with setDark() and ends in ThemeScope::settle(), which runs
 * the store's pending turns. Tests that load QML attach the scope to their engine first, because
 * the Theme singleton comes from there.
 */
#include "support/theme_scope.h"
#include "theme/theme_colors.h"
#include "theme_manager/contrast.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class ThemeColorsTest : public testing::TestWithParam<bool>
{
protected:
    // The scope starts in light mode, so the Light run asks for the mode already set and the Dark
    // run makes a real change. The assertion stops the test before it compares colours of the
    // wrong mode.
    void SetUp() override
    {
        scope.theme->setDark(GetParam());
        ThemeScope::settle();
        ASSERT_EQ(scope.theme->dark(), GetParam());
    }

    ThemeScope scope;
};

TEST_P(ThemeColorsTest, EveryKeyIsAPropertyWithTheManagersColour)
{
    const ThemeColors colors = scope.theme->colors();
    const QMetaObject &meta = ThemeColors::staticMetaObject;
    // The count and the lookups below work together: each key must find a property, and equal
    // counts leave no room for a property that no key names. An unknown name gives index -1 and so
    // an invalid property, which the assertion in the loop catches.
    EXPECT_EQ(meta.propertyCount(), kColorKeyCount) << "no property without a key";
    for (const ColorKey key : allColorKeys()) {
        const QString name = colorKeyName(key);
        const QMetaProperty property = meta.property(meta.indexOfProperty(name.toLatin1().constData()));
        ASSERT_TRUE(property.isValid()) << name.toStdString();
        const QColor given = property.readOnGadget(&colors).value<QColor>();
        const QColor own = scope.manager.getColor(key);
        // Keys fall into three cases, tried in this order: text with a fill of its own, a plain
        // colour that must pass through unchanged, and an ink judged against the page and the
        // fields.
        if (const std::optional<ColorKey> fill = ThemeColors::fillOf(key)) {
            // A badge's or lozenge's text reads on its fill, and is the manager's own colour
            // wherever that already does.
            const QColor under = scope.manager.getColor(*fill);
            EXPECT_GE(Contrast::ratio(given, under), Contrast::kReadable - 0.05) << name.toStdString();
            // The manager's colour must be kept only from the full threshold up; the 0.05 of slack
            // above applies to the adjusted colour alone.
            if (Contrast::ratio(own, under) >= Contrast::kReadable)
                EXPECT_EQ(given, own) << name.toStdString();
            continue;
        }
        if (!ThemeColors::isInk(key)) {
            EXPECT_EQ(given, own) << name.toStdString();
            continue;
        }
        // An ink reads on the page and on fields, and is the manager's own
        // colour wherever that already does.
        for (const QColor &surface : {colors.Background, colors.TextFieldBackground}) {
            // Where readableOn() answers differently for the field than for the page, one ink is
            // not expected to suit both, so the field is left out. The page equals itself and is
            // thus checked for every ink.
            if (Contrast::readableOn(surface) != Contrast::readableOn(colors.Background))
                continue;
            EXPECT_GE(Contrast::ratio(given, surface), Contrast::kReadable - 0.05) << name.toStdString();
        }
        // An ink must stay untouched only if it already reads on all of these surfaces; failing on
        // one is enough to allow a change. An invalid SelectedIssueTablet sets no condition.
        if (Contrast::ratio(own, colors.Background) >= Contrast::kReadable &&
            Contrast::ratio(own, colors.TextFieldBackground) >= Contrast::kReadable &&
            Contrast::ratio(own, colors.UnselectedChip) >= Contrast::kReadable &&
            (!colors.SelectedIssueTablet.isValid() || Contrast::ratio(own, colors.SelectedIssueTablet) >= Contrast::kReadable))
            EXPECT_EQ(given, own) << name.toStdString();
    }
}

TEST_P(ThemeColorsTest, QmlReadsColoursByPropertyAndByName)
{
    QQmlEngine engine;
    scope.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The second binding looks the colour up by a string at run time, so it works only while
    // property names equal the key names.
    component.setData("import QtQuick\nimport Trelliq.Theme\n"
                      "QtObject {\n"
                      "    property color direct: Theme.colors.SelectedChipFg\n"
                      "    property string key: \"TableBorder\"\n"
                      "    property color byName: Theme.colors[key]\n"
                      "}\n",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr);
    // The chosen chip's text is the one the theme holds: the manager's, made legible on the chip.
    EXPECT_EQ(object->property("direct").value<QColor>(), scope.theme->colors().SelectedChipFg);
    EXPECT_EQ(object->property("byName").value<QColor>(), scope.manager.getColor(ColorKey::TableBorder));
}

// Runs each test of the fixture once per mode, with Light or Dark as the last part of its name.
INSTANTIATE_TEST_SUITE_P(Modes, ThemeColorsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Light"; });

} // namespace

namespace {

// Whoever hears of a new view reads the new mode's colours, not the last ones.
TEST(ThemeAdapter, ColoursAreCurrentWhenAChangeIsHeard)
{
    ThemeScope scope;
    std::vector<std::pair<bool, QColor>> heard;
    QObject::connect(scope.theme.get(), &Theme::themeChanged, scope.theme.get(), [&] {
        // Two calls are expected: one while the change is still busy, with the light background,
        // and one when it is done, with the dark background.
        heard.emplace_back(scope.theme->busy(), scope.theme->themeData().scaffoldBackground);
    });
    scope.theme->setDark(true);
    ThemeScope::settle();
    const QColor light = scope.manager.getThemeData(ThemeType::LightMode).scaffoldBackground;
    const QColor dark = scope.manager.getThemeData(ThemeType::DarkMode).scaffoldBackground;
    // With equal backgrounds, the list below could not tell old colours from new ones.
    ASSERT_NE(light, dark);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, QColor>>{{true, light}, {false, dark}}));
    EXPECT_EQ(scope.theme->colors().Background, scope.manager.getColor(ColorKey::Background))
        << "the colours follow the mode";
}

} // namespace

namespace {

// The text direction and the font scale of the common recipe reach QML at
// once, in the mode that is set.
TEST(ThemeAdapter, TheEnvironmentReachesQmlWithoutAModeChange)
{
    ThemeScope scope;
    // The brand without a recipe of its own.
    scope.manager.configure(FlavorType::brisel, ThemeType::LightMode);
    // An identity scale makes the 14 read below the recipe's own size.
    scope.manager.setFontScale([](qreal size) { return size; });
    QQmlEngine engine;
    scope.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Trelliq.Theme\n"
                      "QtObject {\n"
                      "    property string family: Theme.themeData.textTheme.bodyMedium.family\n"
                      "    property real size: Theme.themeData.textTheme.bodyMedium.size\n"
                      "}\n",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("family").toString(), QStringLiteral("Montserrat"));
    EXPECT_EQ(object->property("size").toReal(), 14);

    // The bindings are read right after each setter, with no settle() between, so the manager's
    // change must reach QML synchronously. The doubled scale turns 14 into 28.
    scope.manager.setRightToLeft(true);
    EXPECT_EQ(object->property("family").toString(), QStringLiteral("SFArabicRegular"));
    scope.manager.setFontScale([](qreal size) { return size * 2; });
    EXPECT_EQ(object->property("size").toReal(), 28);
    EXPECT_FALSE(scope.theme->dark()) << "the mode stays";
}

} // namespace
