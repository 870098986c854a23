/*
 * Checks three things: the text written for what a window shows, the diff between two such texts,
 * and the file that keeps approved texts by shot name. One QML page, created anew per call and
 * changed through its `variant` property, feeds both the exact-text test and the parameterised
 * tests, which diff the plain page against a changed one. The diff's layout and the file store are
 * tested on plain strings, without a window. The window tests need the software renderer chosen
 * before their window exists, so the suite set-up does that.
 */
#include "qml/approved_scenes.h"
#include "qml/scene_text.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The scene a shot is checked by: what it tells of a screen, and that a
// changed screen fails its approved copy with a diff that names the item.
namespace {

// A page of 400x300 with a header, a status lozenge, a list of rows and a
// side panel; `variant` changes one thing a person would notice.
const char *kPage = R"(
import QtQuick
import QtQuick.Controls.Basic
Rectangle {
    id: page
    property string variant: ""
    width: 400; height: 300
    color: "white"
    Column {
        x: 8; y: 8; spacing: 4
        Text { objectName: "title"; text: page.variant === "text" ? "Open issues" : "My issues" }
        Rectangle {
            objectName: "lozenge"
            width: 60; height: 20; radius: 4
            color: "#deebff"
            property string sceneColorKey: page.variant === "colour" ? "green" : "blue-gray"
            Text { anchors.centerIn: parent; text: "To Do" }
        }
        Text { objectName: "counter"; text: "3 issues"; visible: page.variant !== "hidden" }
        Text { width: 40; elide: Text.ElideRight; text: "A summary far too long for its box" }
        Button { text: "Retry"; enabled: false }
        CheckBox { text: "Resolved"; checked: true }
        ItemDelegate {
            id: row
            text: "Board A"
            contentItem: Text { objectName: "rowLabel"; text: page.variant === "label" ? "" : row.text }
        }
        Rectangle { width: 10; height: 10; radius: 5; color: "#ff5630" }
    }
    Text { text: "beyond the window"; y: 1000 }
    Rectangle {
        objectName: "sidePanel"
        property bool sceneGeometry: true
        property bool sceneColour: true
        x: page.variant === "panel" ? 0 : 300; width: 100; height: 300
        color: page.variant === "fill" ? "#ffebe6" : "#f4f5f7"
        Text { text: "Filters" }
    }
    Text { text: "never shown"; opacity: 0 }
}
)";

class SceneTextTest : public testing::Test
{
protected:
    // Runs before the fixture, and so its window member, is constructed; Qt wants the graphics API
    // chosen ahead of the first window's scene graph.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // May be called repeatedly in one test: the window stays, while resetting `root` deletes the
    // previous page, which also takes it out of the window.
    QString sceneOf(const char *variant)
    {
        QQmlComponent component(&engine);
        component.setData(kPage, QUrl(QStringLiteral("qrc:/scene.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // failure is recorded above and an empty scene goes back before `root` is dereferenced.
        if (!root)
            return {};
        root->setProperty("variant", QString::fromLatin1(variant));
        window.resize(400, 300);
        // This sets the visual parent alone; the unique_ptr still owns the page.
        root->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return testing_support::sceneText(window);
    }

    // Destruction runs in reverse order: the page goes first, then the window that shows it, then
    // the engine that made it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// The text at y 1000 in a window 300 high and the one with opacity 0 are missing from the expected
// lines. The lozenge is told by its `sceneColorKey`, while the small dot, which has no key, is
// told by its hex colour.
TEST_F(SceneTextTest, TellsWhatEachShownItemSaysInReadingOrder)
{
    // The side panel starts higher than the column, so it is read first.
    EXPECT_EQ(sceneOf("").toStdString(), R"(mark #f4f5f7 #sidePanel @300,0 100x300
  text "Filters"
text "My issues" #title
colour blue-gray #lozenge
  text "To Do"
text "3 issues" #counter
text "A summary far too long for its box" (elided)
Button "Retry" [disabled]
CheckBox "Resolved" [checked]
  image check.png
ItemDelegate
  text "Board A" #rowLabel
mark #ff5630
)");
}

struct Break
{
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char *variant;
    const char *named; // what the diff's changed lines must name
};

class SceneBreakTest : public SceneTextTest, public testing::WithParamInterface<Break>
{
};

TEST_P(SceneBreakTest, FailsTheApprovedSceneWithADiffNamingTheItem)
{
    const QString approved = sceneOf("");
    const QString shown = sceneOf(GetParam().variant);
    const QString diff = testing_support::sceneDiff(approved, shown);
    ASSERT_FALSE(diff.isEmpty());
    // Keeps the removed and added lines without the two file headers, so that an item named merely
    // in unchanged context does not pass.
    QStringList changed;
    for (const QString &line : diff.split(QLatin1Char('\n')))
        if ((line.startsWith(QLatin1Char('-')) || line.startsWith(QLatin1Char('+'))) && !line.startsWith(QLatin1String("---")) &&
            !line.startsWith(QLatin1String("+++")))
            changed << line;
    EXPECT_TRUE(changed.join(QLatin1Char('\n')).contains(QLatin1String(GetParam().named))) << diff.toStdString();
    EXPECT_TRUE(diff.startsWith(QLatin1String("--- approved\n+++ shown\n@@ "))) << diff.toStdString();
}

// The panel and fill cases name the new value, which the approved scene lacks: the panel moves
// from @300,0 to @0,0, and its fill goes from #f4f5f7 to #ffebe6.
INSTANTIATE_TEST_SUITE_P(Breaks, SceneBreakTest,
                         testing::Values(Break{"text", "#title"}, Break{"hidden", "#counter"},
                                         Break{"colour", "#lozenge"}, Break{"panel", "#sidePanel @0,0"},
                                         Break{"fill", "mark #ffebe6 #sidePanel"},
                                         Break{"label", "#rowLabel"}),
                         [](const testing::TestParamInfo<Break> &info) { return std::string(info.param.variant); });

TEST(SceneDiffTest, ShowsOnlyTheChangedLinesWithTheirContext)
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("text \"%1\"").arg(i);
    const QString approved = lines.join(QLatin1Char('\n'));
    lines[9] = QStringLiteral("text \"ten\"");
    // Just the shown text ends in a newline, and the expected diff has no trace of that.
    const QString diff = testing_support::sceneDiff(approved, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(diff.toStdString(), R"(--- approved
+++ shown
@@ -7,7 +7,7 @@
 text "7"
 text "8"
 text "9"
-text "10"
+text "ten"
 text "11"
 text "12"
 text "13"
)");
    EXPECT_TRUE(testing_support::sceneDiff(approved, approved + QStringLiteral("\n\n")).isEmpty());
}

TEST(ApprovedScenesTest, KeepsASectionPerShotAndReplacesOnlyTheOneApproved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scenes/Gallery.phone_light.txt"));
    // Neither the file nor its `scenes` folder exists yet: reading then yields no scene, and the
    // first approval has to create both.
    EXPECT_FALSE(testing_support::approvedScene(file, QStringLiteral("list")));
    ASSERT_TRUE(testing_support::approveScene(file, QStringLiteral("list"), QStringLiteral("text \"A\"\n")));
    ASSERT_TRUE(testing_support::approveScene(file, QStringLiteral("empty"), QStringLiteral("text \"== none\"\n\n")));
    // Approves "list" a second time, after "empty" was added, so the replacement must leave the
    // other section as it was.
    ASSERT_TRUE(testing_support::approveScene(file, QStringLiteral("list"), QStringLiteral("text \"B\"")));
    // The text comes back with one closing newline, whether it was given with none, as here, or
    // with two, as for "empty".
    EXPECT_EQ(testing_support::approvedScene(file, QStringLiteral("list")), QStringLiteral("text \"B\"\n"));
    EXPECT_EQ(testing_support::approvedScene(file, QStringLiteral("empty")), QStringLiteral("text \"== none\"\n"));
    EXPECT_FALSE(testing_support::approvedScene(file, QStringLiteral("error")));
}

TEST(ApprovedScenesTest, ARunningTestsFileLiesInTheScenesFolderBesideItsSource)
{
    const QString file = testing_support::approvedScenesFile();
    EXPECT_TRUE(file.endsWith(QLatin1String("/tests/qml/scenes/ApprovedScenesTest.txt"))) << file.toStdString();
}

} // namespace
