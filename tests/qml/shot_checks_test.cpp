/*
 * Runs a table of QML snippets through one parameterised test. For each row the fixture builds the
 * snippet into a live window and grabs its picture, then runs the check the row names, which must
 * report something exactly when the row is marked faulty. The other five checks must stay silent
 * on that same window and picture. The checks read the item tree that show() leaves in the window,
 * so a scene has to be shown before faults() is called.
 */
#include "qml/shot_checks.h"

#include "support/view_probes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Each shared shot check, on a scratch scene made to break it and on the
// same scene made sound.
namespace {

struct Scene
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char *name;
    const char *qml; // the body of a white page of 400x300
    // One of the six names that faults() tells apart; the test leaves this one out when it runs
    // the others.
    const char *check;
    // Whether `check` must report something. The other checks must report nothing either way.
    bool faulty;
};

// GoogleTest builds a new fixture for each row, so no item, window or engine carries over from one
// scene to the next.
class ShotChecksTest : public testing::TestWithParam<Scene>
{
protected:
    // The graphics API has to be chosen before the first QQuickWindow exists. The window is a
    // member of the fixture, so this runs once ahead of all fixtures rather than in a constructor
    // body. The software renderer draws the scenes without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    /// The scene in a window of 400x300 over the unpainted colour, and its shot.
    QImage show(const QByteArray &body)
    {
        QQmlComponent component(&engine);
        // The imports are put in front here, so a scene's body starts at its root item. Naming the
        // Basic style keeps the controls' look independent of the platform's default style.
        component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n" + body, QUrl("qrc:/scratch.qml"));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // null image returned below makes the test stop at its own ASSERT.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root)
            return {};
        window.resize(400, 300);
        window.setColor(testing_support::kUnpaintedSentinel);
        // Sets the visual parent only: the item is drawn in the window but still belongs to
        // `root`.
        root->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.grabWindow();
    }

    // Runs the check called `check` on the scene now in the window. Some checks read only the live
    // items, one reads only the picture, and the contrast ones need both, so `shot` must come from
    // the scene still shown.
    QStringList faults(const char *check, const QImage &shot)
    {
        const QString name = QLatin1String(check);
        if (name == QLatin1String("glyphs"))
            return testing_support::missingGlyphs(window.contentItem());
        if (name == QLatin1String("clipped"))
            return testing_support::clippedTexts(window);
        if (name == QLatin1String("contrast"))
            return testing_support::faintTexts(window, shot);
        if (name == QLatin1String("overlap"))
            return testing_support::overlappingControls(window);
        if (name == QLatin1String("rich words"))
            return testing_support::faintRichTextWords(window, shot);
        // Reached by "unpainted" and by any name not matched above, so a new check needs a branch
        // here as well as its name in the test's list.
        return testing_support::unpaintedAreas(shot);
    }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared last and so destroyed first: the item goes while its window and the engine that
    // created it still exist.
    std::unique_ptr<QQuickItem> root;
};

TEST_P(ShotChecksTest, FindsTheFaultAndOnlyIt)
{
    const Scene &scene = GetParam();
    const QImage shot = show(scene.qml);
    ASSERT_FALSE(shot.isNull());
    const QStringList found = faults(scene.check, shot);
    // Compares only whether anything was reported, not how many entries or their wording; the
    // entries are printed when the test fails.
    EXPECT_EQ(!found.isEmpty(), scene.faulty) << found.join(QLatin1Char('\n')).toStdString();
    // Every other check passes the scene: each fault is told by its own check.
    QStringList others;
    for (const char *check : {"glyphs", "clipped", "contrast", "overlap", "rich words", "unpainted"})
        if (qstrcmp(check, scene.check) != 0)
            others << faults(check, shot);
    EXPECT_EQ(others, QStringList());
}

// `inner` must be a string literal, since it is joined to its neighbours at compile time. The
// white page fills the window, which keeps the unpainted check quiet; scenes that need another
// colour, size or radius write out their own root.
#define PAGE(inner) "Rectangle { width: 400; height: 300; color: \"white\"\n" inner "\n}"

// The greys are picked around the limits. On white, #BBBBBB gives about 1.9:1 and fails at any
// size, #595959 about 7:1 and passes, and #8C8C8C about 3.4:1, which passes the 3:1 of large text
// but not the 4.5:1 of small text. The drawn texts use the same greys as fractions: 0.73, 0.35 and
// 0.55. In ButtonsOverlapping the buttons span 10 to 110 and 60 to 160, so they share 50 pixels
// and neither lies inside the other.
const Scene kScenes[] = {
    {"Emoji", PAGE("Text { text: \"\\u{1F4AC} 3\"; color: \"black\" }"), "glyphs", true},
    {"Letters", PAGE("Text { text: \"\\u2026 3\"; color: \"black\" }"), "glyphs", false},
    {"Elided", PAGE("Text { width: 30; text: \"Details\"; elide: Text.ElideRight; color: \"black\" }"), "clipped", true},
    {"MayElide",
     PAGE("Text { property bool mayElide: true; width: 30; text: \"Details\"; elide: Text.ElideRight; color: \"black\" }"),
     "clipped", false},
    {"Overflowing", PAGE("Text { width: 30; text: \"Details\"; color: \"black\" }"), "clipped", true},
    {"TallerThanItsBox", PAGE("Text { width: 200; height: 4; text: \"Details\"; color: \"black\" }"), "clipped", true},
    {"Fits", PAGE("Text { width: 200; text: \"Details\"; color: \"black\" }"), "clipped", false},
    {"LightGreyOnWhite", PAGE("Text { text: \"Created\"; color: \"#BBBBBB\"; font.pixelSize: 14 }"), "contrast", true},
    {"DarkGreyOnWhite", PAGE("Text { text: \"Created\"; color: \"#595959\"; font.pixelSize: 14 }"), "contrast", false},
    {"LargeMidGrey", PAGE("Text { text: \"Created\"; color: \"#8C8C8C\"; font.pixelSize: 30 }"), "contrast", false},
    {"SmallMidGrey", PAGE("Text { text: \"Created\"; color: \"#8C8C8C\"; font.pixelSize: 14 }"), "contrast", true},
    {"FaintUnderADialog",
     PAGE("Text { text: \"Created\"; color: \"#BBBBBB\" }\n"
          "Rectangle { anchors.fill: parent; color: \"#80000000\" }"),
     "contrast", false},
    // An item that draws its texts itself (a table's row) lists them: each is read where it stands.
    {"DrawnLightGreyOnWhite",
     PAGE("Item { width: 200; height: 40; property var drawnTexts: [{text: \"Created\", box: Qt.rect(10, 10, 60, 18),"
          " color: Qt.rgba(0.73, 0.73, 0.73, 1), pixelSize: 14, bold: false}] }"),
     "contrast", true},
    {"DrawnDarkGreyOnWhite",
     PAGE("Item { width: 200; height: 40; property var drawnTexts: [{text: \"Created\", box: Qt.rect(10, 10, 60, 18),"
          " color: Qt.rgba(0.35, 0.35, 0.35, 1), pixelSize: 14, bold: false}] }"),
     "contrast", false},
    // Bold only counts as large from 18.5 pixels: a 12-pixel bold badge name needs 4.5:1.
    {"DrawnSmallBoldMidGrey",
     PAGE("Item { width: 200; height: 40; property var drawnTexts: [{text: \"Done\", box: Qt.rect(10, 10, 40, 16),"
          " color: Qt.rgba(0.55, 0.55, 0.55, 1), pixelSize: 12, bold: true}] }"),
     "contrast", true},
    {"DrawnLargeBoldMidGrey",
     PAGE("Item { width: 200; height: 40; property var drawnTexts: [{text: \"Done\", box: Qt.rect(10, 10, 60, 24),"
          " color: Qt.rgba(0.55, 0.55, 0.55, 1), pixelSize: 20, bold: true}] }"),
     "contrast", false},
    {"DrawnFaintUnderADialog",
     PAGE("Item { width: 200; height: 40; property var drawnTexts: [{text: \"Created\", box: Qt.rect(10, 10, 60, 18),"
          " color: Qt.rgba(0.73, 0.73, 0.73, 1), pixelSize: 14, bold: false}] }\n"
          "Rectangle { anchors.fill: parent; color: \"#80000000\" }"),
     "contrast", false},
    {"ButtonsOverlapping",
     PAGE("Button { objectName: \"menu\"; x: 10; width: 100; text: \"Menu\" }\n"
          "Button { objectName: \"search\"; x: 60; width: 100; text: \"Find\" }"),
     "overlap", true},
    {"ButtonInsideARow",
     PAGE("MouseArea { width: 300; height: 60 }\nButton { x: 10; y: 10; width: 100; text: \"Menu\" }"), "overlap",
     false},
    {"DisabledUnderAnother",
     PAGE("Button { x: 10; width: 100; text: \"Menu\"; enabled: false }\n"
          "Button { x: 60; width: 100; text: \"Find\" }"),
     "overlap", false},
    {"ActionButtonOverAList",
     PAGE("ListView { anchors.fill: parent; model: 5; delegate: Button { width: 400; text: \"Row \" + index } }\n"
          "RoundButton { objectName: \"action\"; x: 300; y: 60; text: \"+\" }"),
     "overlap", false},
    // A word's own colour in an editor's rich text: navy reads on white, not on black.
    {"NavyWordOnBlack",
     "Rectangle { width: 400; height: 300; color: \"black\"\n"
     "TextEdit { width: 300; color: \"white\"; textFormat: TextEdit.RichText; font.pixelSize: 16;"
     " text: \"plain <span style='color:#172b4d'>navy</span>\" }\n}",
     "rich words", true},
    {"NavyWordOnWhite",
     PAGE("TextEdit { width: 300; color: \"black\"; textFormat: TextEdit.RichText; font.pixelSize: 16;"
          " text: \"plain <span style='color:#172b4d'>navy</span>\" }"),
     "rich words", false},
    {"LayoutSmallerThanTheWindow", "Rectangle { width: 200; height: 300; color: \"white\" }", "unpainted", true},
    {"RoundedPageFillingTheWindow", "Rectangle { width: 400; height: 300; radius: 12; color: \"white\" }", "unpainted",
     false},
};

// Names each test after its row instead of its index, so a failure tells which scene broke.
INSTANTIATE_TEST_SUITE_P(Scenes, ShotChecksTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<Scene> &info) { return std::string(info.param.name); });

} // namespace
