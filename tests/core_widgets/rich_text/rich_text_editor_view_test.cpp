/*
 * Drives the rich text editor and the writing pages with synthetic mouse and key events in a Quick
 * window and checks the document, the markup, what a page sent and how it looks.
 * RichTextEditorView holds window, engine and helpers; WritingPageView adds a QML host that
 * records the page's signals; EditorGallery builds on that, runs once per theme and takes
 * screenshots. A test shows a page first, then types and taps, and waits for results because the
 * view follows on the event loop. QML warnings are collected from SetUp on, and TearDown fails the
 * test if there are any.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/editor/comment_toolbar_manager.h"
#include "core_widgets/rich_text/editor/embed_media.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"
#include "core_widgets/rich_text/mention_results.h"
#include "network/app_service/api_service.h"
#include "qml/loaded_view.h"
#include "qml/still_item.h"
#include "support/memory_key_value_store.h"

#include "support/await.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"
#include "support/theme_scope.h"
#include "support/warning_log.h"
#include "theme_manager/app_fonts.h"
#include "theme_manager/contrast.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <boost/json.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_RichTextEditorPlugin)

namespace {


using testing_support::waitUntil;
using testing_support::warnings;

// Depth-first search by objectName among the visible visual children; null when absent or hidden.
// Tests start it at the page for the editor's own controls and at window.contentItem() for menus
// and dialogs, since Qt Quick Controls puts popups into the window's overlay and not under the
// page.
QQuickItem *editorItem(QQuickItem *from, const QString &name)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = editorItem(child, name))
            return found;
    }
    return nullptr;
}

// A writing page as the hosts build it: the formatting row above the editor, and the link dialog.
const char *const editorPage = R"(
import QtQuick
import QtQuick.Controls
import Trelliq.RichTextEditor

Item {
    property alias controller: rich
    property var searched: []

    RichTextController { id: rich }
    Column {
        anchors.fill: parent
        EditorFormattingBar {
            width: parent.width
            controller: rich
            onLinkRequested: link.openForSelection()
        }
        MyQuillEditor {
            objectName: "editor"
            width: parent.width
            height: 200
            controller: rich
            placeholderText: "Add Comment Here..."
            onLinkRequested: link.openForSelection()
            onMentionSearch: (word) => searched = searched.concat([word])
        }
    }
    LinkDialog { id: link; controller: rich }
}
)";

// What the writing pages decide: the restriction line shows a chosen role while the editor
// has the focus; a phone offers canned responses off Cloud only, a tablet always; the
// software's table dialog takes 3 for a count that is not a number, the others wait for one.
TEST(CommentToolbarManagerRules, TheRestrictionLineCannedResponsesAndTableCounts)
{
    const CommentToolbarManager manager;
    EXPECT_TRUE(manager.showsRestriction(QStringLiteral("Developers"), true));
    EXPECT_FALSE(manager.showsRestriction(QStringLiteral("Developers"), false));
    EXPECT_FALSE(manager.showsRestriction(QStringLiteral("All Users"), true));
    EXPECT_FALSE(manager.showsRestriction(QString(), true));
    EXPECT_EQ(manager.softwareVisibility(QString()), QStringLiteral("All Users"));
    EXPECT_EQ(manager.softwareVisibility(QStringLiteral("Developers")), QStringLiteral("Developers"));

    // The flags are tablet and Cloud, in that order, so a phone on Cloud is the one combination
    // here without canned responses.
    EXPECT_TRUE(manager.showsCannedResponses(true, true));
    EXPECT_TRUE(manager.showsCannedResponses(false, false));
    EXPECT_FALSE(manager.showsCannedResponses(false, true));

    struct Count
    {
        const char *field;
        CommentToolbarManager::Kind kind;
        int count;
    };
    // The result -1 means that there is no count to use: an empty field where the dialog waits for
    // a number, or 101. Blanks around a number are ignored, as " 4 " shows, and 0 is passed
    // through as a count.
    const Count counts[] = {
        {"", CommentToolbarManager::Software, 3},     {"", CommentToolbarManager::ServiceDesk, -1},
        {"", CommentToolbarManager::Description, -1}, {" 4 ", CommentToolbarManager::ServiceDesk, 4},
        {"101", CommentToolbarManager::Software, -1}, {"0", CommentToolbarManager::Description, 0},
    };
    for (const Count &c : counts)
        EXPECT_EQ(manager.tableCount(QLatin1String(c.field), c.kind), c.count) << c.field << " " << c.kind;
}

// Base of the editor tests. A test may show several pages one after another, either after
// page.reset() or straight over the old page, which show() then replaces. The window stays the
// same throughout the test.
class RichTextEditorView : public testing::Test
{
protected:
    // The app's clock stands at this value, in milliseconds, during a test. The table dialog test
    // expects to find it at the start of the new table's id.
    static constexpr qint64 kNowMs = 1750000000000;

    static void SetUpTestSuite()
    {
        // Fonts and renderer are set up for the whole suite. The renderer must be chosen before
        // the first Quick window exists, and the window is created together with the fixture
        // object, before SetUp runs.
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.clock.setNowMs(kNowMs);
        // The controls look up their services through the theme, so these are registered before
        // show() builds a page.
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, std::make_shared<MemoryKeyValueStore>(), std::make_shared<ImageLoader>(api)));
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Collection starts here and runs through the test's pages up to their destruction in
        // TearDown.
        testing_support::collectWarnings();
    }

    /// Shows a page whose root has a `controller` and, unless told not to, focuses its editor.
    void show(const char *qml, QSize size = {400, 600}, bool focusEditor = true)
    {
        // Builds the page, shows the window and then looks up controller and text. Both point into
        // the page, so they are stale once it is reset and are set anew by the next call.
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(qml, QUrl());
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        page.reset(qobject_cast<QQuickItem *>(component->create()));
        ASSERT_TRUE(page);
        page->setParentItem(window.contentItem());
        window.resize(size);
        page->setSize(size);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        controller = page->property("controller").value<RichTextController *>();
        ASSERT_TRUE(controller);
        text = editorItem(page.get(), QStringLiteral("editorText"));
        ASSERT_TRUE(text);
        if (!focusEditor)
            return;
        // Focus is given by a tap, as a person does it, and awaited. Keys are sent to the window
        // and go to the item with the focus, so typing any earlier would be lost.
        tap(text);
        ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    }

    void TearDown() override
    {
        // The page is destroyed while warnings are still being collected, so a binding that
        // complains as the page goes away fails the test too.
        page.reset();
        testing_support::stopCollectingWarnings();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }

    // Takes the item as it lies now, so the item must exist and be laid out already. Where a
    // layout may still move it, tapNamed is the one to use.
    void tap(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The pointer comes to the item first, as a finger or a mouse does.
        QTest::mouseMove(&window, centre.toPoint());
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    /// The named item once it is laid out: shown, sized, enabled and still through two frames
    /// (a layout places its items on a later turn of the event loop).
    QQuickItem *settledItem(const QString &name)
    {
        // The item is looked up again on each turn, because a layout may replace it while the test
        // waits. The search starts at the window's content, so entries of menus and dialogs are
        // found as well.
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        const auto settled = [&] {
            item = editorItem(window.contentItem(), name);
            return item && item->width() > 0 && item->isEnabled() && still.still(item);
        };
        // An item that exists but never settles also gives null here, which keeps callers from
        // tapping a place it is about to leave.
        return waitUntil(settled) ? item : nullptr;
    }

    /// Taps the item once it is laid out.
    void tapNamed(const QString &name)
    {
        // A failed ASSERT leaves this helper alone. The calling test goes on without the tap and
        // then fails at its next check on the result.
        QQuickItem *item = settledItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        tap(item);
    }

    /// Waits until the document is `expected`, the view's text drawn to match.
    void expectDocument(const char *expected)
    {
        // The comparison is between parsed values, so blanks and the order of keys within an
        // object do not matter, while the order of the operations does. On a timeout the message
        // shows the document as it really is.
        const boost::json::value wanted = boost::json::parse(expected);
        const bool reached = waitUntil([&] { return boost::json::value(controller->document().toJson()) == wanted; });
        EXPECT_TRUE(reached) << boost::json::serialize(controller->document().toJson());
        // Lets the view take in the last change, so that a selection or tap that follows meets the
        // text as compared.
        QCoreApplication::processEvents();
    }

    void typeText(const QString &typed)
    {
        // Every character is a key click of its own. toLatin1 gives 0 for characters outside
        // Latin-1, so only Latin-1 text can be typed this way.
        for (const QChar c : typed)
            QTest::keyClick(&window, c.toLatin1());
    }

    void select(int start, int end)
    {
        // The text item is reached by method name, since its C++ class is not part of Qt's public
        // API. Equal numbers give a bare caret: select(4, 4) puts it at position 4.
        QMetaObject::invokeMethod(text, "select", Q_ARG(int, start), Q_ARG(int, end));
    }

    ApiService api;
    // The order of the members is part of how they work: the initialiser of the window uses theme
    // and engine, so both come before it. Destruction runs the other way, page first, then window
    // and engine.
    ThemeScope theme;
    QQmlEngine engine;
    /// The app's own themed window: the controls' style, font and colours, and those of the
    /// menus and dialogs the pages open, follow the theme's mode as in the app.
    std::unique_ptr<QQuickWindow> hostWindow = [this] {
        // Member initialisers run before SetUp, so the engine gets its theme and import path here
        // already; themedWindow needs the engine in that state.
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        return themedWindow(engine);
    }();
    // A plain name for the window, so tests can write window.resize or &window. It is bound to the
    // object above and must be declared after it.
    QQuickWindow &window = *hostWindow;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickItem> page;
    // Set by show() and owned by the page, like the text item below.
    RichTextController *controller = nullptr;
    QQuickItem *text = nullptr;
};

TEST_F(RichTextEditorView, TypedTextIsTheDocument)
{
    show(editorPage);
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("editorPlaceholder")));
    typeText(QStringLiteral("Hello"));
    // A document ends with a line break that nobody typed, so "Hello" is stored as "Hello\n". Text
    // without styles stays in one operation, even across lines.
    expectDocument(R"([{"insert":"Hello\n"}])");
    QTest::keyClick(&window, Qt::Key_Return);
    typeText(QStringLiteral("two"));
    expectDocument(R"([{"insert":"Hello\ntwo\n"}])");
    QTest::keyClick(&window, Qt::Key_Backspace);
    expectDocument(R"([{"insert":"Hello\ntw\n"}])");
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("editorPlaceholder")));
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("Hello\ntw\n"));
}

// The text takes taps anywhere in the editor's area, not on its written lines alone: a page
// that gives the editor the whole window is all text to tap.
TEST_F(RichTextEditorView, ATapBelowTheWrittenLinesFocusesTheTextAtItsEnd)
{
    show(editorPage);
    typeText(QStringLiteral("Hi"));
    expectDocument(R"([{"insert":"Hi\n"}])");
    // The focus is taken away first; otherwise the tap below could prove nothing about giving it.
    text->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
    QQuickItem *area = editorItem(page.get(), QStringLiteral("editor"));
    ASSERT_TRUE(area);
    // The editor is 200 high and holds one short line, so a point 10 above its lower edge lies far
    // below the writing. This check guards that the area really is that tall.
    ASSERT_GT(area->height(), 150);
    const QPoint low = area->mapToScene(QPointF(area->width() / 2, area->height() - 10)).toPoint();
    QTest::mouseMove(&window, low);
    QTest::mouseClick(&window, Qt::LeftButton, {}, low);
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    // "Hi" has two characters, so the caret stands after the last letter and before the closing
    // line break.
    EXPECT_EQ(text->property("cursorPosition").toInt(), 2);
}

TEST_F(RichTextEditorView, FormatButtonsStyleTheSelectionAndWhatIsTypedNext)
{
    show(editorPage);
    typeText(QStringLiteral("bold"));
    expectDocument(R"([{"insert":"bold\n"}])");
    select(0, 4);
    tapNamed(QStringLiteral("boldButton"));
    expectDocument(R"([{"insert":"bold","attributes":{"bold":true}},{"insert":"\n"}])");
    // With a bare caret after the bold word, typing goes on in bold. The italic button then adds
    // to the style of the keys that follow, so "!" is bold and italic while "er" stays bold.
    select(4, 4);
    typeText(QStringLiteral("er"));
    tapNamed(QStringLiteral("italicButton"));
    typeText(QStringLiteral("!"));
    expectDocument(R"([{"insert":"bolder","attributes":{"bold":true}},
        {"insert":"!","attributes":{"bold":true,"italic":true}},{"insert":"\n"}])");
    // The view draws what the document holds.
    const QTextDocument *drawn = controller->textDocument()->textDocument();
    // QTextCursor wants a document it could change, hence the cast; this cursor is used for
    // reading.
    QTextCursor cursor(const_cast<QTextDocument *>(drawn));
    // charFormat() tells the format of the character before the cursor. At position 2 that is the
    // "o" of "bolder", well inside the bold run.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RichTextEditorView, ControlBIAndUStyleWhatIsTypedNextAndTheSelection)
{
    show(editorPage);
    typeText(QStringLiteral("a"));
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    typeText(QStringLiteral("b"));
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    typeText(QStringLiteral("c"));
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    typeText(QStringLiteral("d"));
    // Without a selection a shortcut switches one style for the keys that follow, and the styles
    // add up: "b" is bold, "c" also italic, "d" also underlined.
    expectDocument(R"([{"insert":"a"},{"insert":"b","attributes":{"bold":true}},
        {"insert":"c","attributes":{"bold":true,"italic":true}},
        {"insert":"d","attributes":{"bold":true,"italic":true,"underline":true}},{"insert":"\n"}])");
    // Over a selection the shortcut turns the style off where all of it has it.
    select(1, 4);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    // Positions 1 to 4 cover "b", "c" and "d", and all three lose the bold. "b" then has no style
    // left, so it joins "a" in one operation.
    expectDocument(R"([{"insert":"ab"},{"insert":"c","attributes":{"italic":true}},
        {"insert":"d","attributes":{"italic":true,"underline":true}},{"insert":"\n"}])");
    // Without Control the letters are text; with Alt as well they are nobody's shortcut.
    select(4, 4);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(controller->selectionStyle().contains(QStringLiteral("bold")));
}

TEST_F(RichTextEditorView, AFormatButtonKeepsTheEditorsFocusForTheKeysTypedNext)
{
    show(editorPage);
    // Nothing is selected, so the button sets the style of the next keys. These must still reach
    // the editor, which is why the focus is checked before typing.
    tapNamed(QStringLiteral("boldButton"));
    EXPECT_TRUE(text->hasActiveFocus());
    typeText(QStringLiteral("go"));
    expectDocument(R"([{"insert":"go","attributes":{"bold":true}},{"insert":"\n"}])");
}

TEST_F(RichTextEditorView, TheHeaderMenuSetsTheLineLevel)
{
    show(editorPage);
    typeText(QStringLiteral("Title"));
    expectDocument(R"([{"insert":"Title\n"}])");
    tapNamed(QStringLiteral("headerStyle"));
    tapNamed(QStringLiteral("headerEntry2"));
    // The level is a style of the line, so it sits on the line break and splits it off from the
    // words. Level 0 removes it again, and both parts become one operation.
    expectDocument(R"([{"insert":"Title"},{"insert":"\n","attributes":{"header":2}}])");
    EXPECT_EQ(controller->headerLevel(), 2);
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("h2.{color:#172b4d}Title{color}\n"));
    tapNamed(QStringLiteral("headerStyle"));
    tapNamed(QStringLiteral("headerEntry0"));
    expectDocument(R"([{"insert":"Title\n"}])");
}

TEST_F(RichTextEditorView, ThePaletteColoursTheSelection)
{
    show(editorPage);
    typeText(QStringLiteral("blue"));
    expectDocument(R"([{"insert":"blue\n"}])");
    select(0, 4);
    tapNamed(QStringLiteral("colorButton"));
    tapNamed(QStringLiteral("paletteColor3"));
    // The document keeps the palette's colour with its alpha first, the same order that
    // QColor::fromRgba reads. The markup checked below uses a different shade for it, #0747a6.
    expectDocument(R"([{"insert":"blue","attributes":{"color":"#FF2196F3"}},{"insert":"\n"}])");
    EXPECT_EQ(controller->selectionColor(), QColor::fromRgba(0xFF2196F3));
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("{color:#0747a6}blue{color}\n"));
    // Only the palette's own places name a colour.
    EXPECT_EQ(controller->paletteColor(3), QStringLiteral("#FF2196F3"));
    // Valid places run from 0 to paletteSize() - 1. One step outside on either side gives an empty
    // string.
    EXPECT_EQ(controller->paletteColor(-1), QString());
    EXPECT_EQ(controller->paletteColor(controller->paletteSize()), QString());
}

// A comment opened for an edit holds the words formatted earlier, and the signature, in Jira's
// default text colour (a dark navy), and a link: on the dark theme the editor draws them in
// colours that read on its background, and the markup it writes back is the same in both.
TEST_F(RichTextEditorView, AnEditedCommentsDefaultColouredWordsAndLinksReadOnBothThemes)
{
    // The same colour is stored in three spellings: hex in capitals, rgb() within a style and hex
    // in small letters. 23, 43 and 77 are 0x17, 0x2b and 0x4d.
    const QString stored = QStringLiteral(
        "<p>plain <b><font color=\"#172B4D\">bold</font></b> <span style=\"color: rgb(23, 43, 77);\">tinted</span> "
        "<a href=\"https://example.com\" class=\"external-link\">site</a> inked</p>"
        "<p><font color=\"#172b4d\">Sent from Trelliq</font></p>");
    QString markupInLight;
    // Light comes first, because its markup is kept and compared with that of the dark round.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        theme.theme->setDark(dark);
        // The theme change is carried through before the page is built, so the page starts in its
        // final colours.
        ThemeScope::settle();
        show(editorPage);
        controller->loadHtml(stored, QString());
        // The palette's first colour is Jira's default text colour too.
        controller->select(int(controller->plainText().indexOf(QStringLiteral("inked"))), int(controller->plainText().indexOf(QStringLiteral("inked"))) + 5);
        controller->setPaletteColor(0);
        const QTextDocument *drawn = controller->textDocument()->textDocument();
        ASSERT_TRUE(waitUntil([&] { return drawn->toPlainText().contains(QStringLiteral("Sent from Trelliq")); }));
        // The spy is made after the text has reached the view, so the frame it counts is drawn
        // with that text. An earlier frame could still be empty.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        const QImage shot = window.grabWindow();
        // The editor's own background, in its padding beside the first line.
        const QColor background = shot.pixelColor(text->mapToScene(QPointF(2, 2)).toPoint());
        // The colour of text that has none of its own, which is also what the default-coloured
        // words should take on the dark theme.
        const QColor plainInk = text->property("color").value<QColor>();
        QMap<QString, QColor> inks;
        for (QTextBlock block = drawn->begin(); block.isValid(); block = block.next())
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A fragment without a foreground brush is drawn in the text item's colour. Its
                // format would report black, so the colour has to come from the item.
                const QColor ink = format.foreground().style() == Qt::NoBrush ? plainInk : format.foreground().color();
                // A fragment is a run of one format and may include the blanks beside a word, so
                // the text is trimmed to let the checks below look words up.
                inks[it.fragment().text().trimmed()] = ink;
                EXPECT_GE(Contrast::ratio(ink, background), Contrast::kReadable)
                    << it.fragment().text().toStdString() << ": " << ink.name().toStdString() << " on "
                    << background.name().toStdString();
            }
        for (const char *word : {"bold", "tinted", "Sent from Trelliq"})
            EXPECT_EQ(inks.value(QLatin1String(word)), dark ? plainInk : QColor(0x172b4d)) << word;
        // This word got its colour from the palette and not from the stored HTML. On the light
        // theme it is drawn black, although the markup writes #172b4d for it.
        EXPECT_EQ(inks.value(QStringLiteral("inked")), dark ? plainInk : QColor(Qt::black));
        if (!dark) {
            markupInLight = controller->wikiMarkup();
            EXPECT_EQ(markupInLight, QStringLiteral("plain {*}{color:#172B4D}bold{color}{*} {color:#172b4d}tinted{color} "
                                                    "[site|https://example.com] {color:#172b4d}inked{color}\n\n"
                                                    "{color:#172b4d}Sent from Trelliq{color}\n\n"));
        } else {
            EXPECT_EQ(controller->wikiMarkup(), markupInLight);
        }
        page.reset();
    }
}

TEST_F(RichTextEditorView, ControlKLinksTheSelection)
{
    show(editorPage);
    typeText(QStringLiteral("see docs"));
    expectDocument(R"([{"insert":"see docs\n"}])");
    select(4, 8);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QQuickItem *url = nullptr;
    // The lambda waits for the dialog and at the same time stores the field it found, so the
    // pointer is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (url = editorItem(window.contentItem(), QStringLiteral("linkUrl"))) != nullptr; }));
    QQuickItem *ok = editorItem(window.contentItem(), QStringLiteral("linkOk"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(editorItem(window.contentItem(), QStringLiteral("linkText"))->property("text").toString(),
              QStringLiteral("docs"));
    EXPECT_FALSE(ok->isEnabled());
    url->setProperty("text", QStringLiteral("example.COM"));
    EXPECT_FALSE(ok->isEnabled());
    url->setProperty("text", QStringLiteral("example.com"));
    EXPECT_TRUE(ok->isEnabled());
    tap(ok);
    expectDocument(R"([{"insert":"see "},{"insert":"docs","attributes":{"link":"https://example.com"}},
        {"insert":"\n"}])");
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("see [docs|https://example.com]\n"));
}

// With the caret in a link, the dialog's link replaces that link's whole run, not another
// run of the same address before it.
TEST_F(RichTextEditorView, ALinkEditedAtTheCaretReplacesItsOwnRun)
{
    show(editorPage);
    typeText(QStringLiteral("a docs b docs"));
    expectDocument(R"([{"insert":"a docs b docs\n"}])");
    // In "a docs b docs" the two words take positions 2 to 6 and 9 to 13. Both get the same
    // address, so the address alone cannot tell the runs apart.
    select(2, 6);
    controller->applyLink(QStringLiteral("docs"), QStringLiteral("https://example.com"));
    select(9, 13);
    controller->applyLink(QStringLiteral("docs"), QStringLiteral("https://example.com"));
    expectDocument(R"([{"insert":"a "},{"insert":"docs","attributes":{"link":"https://example.com"}},{"insert":" b "},
        {"insert":"docs","attributes":{"link":"https://example.com"}},{"insert":"\n"}])");
    // A bare caret at 11 lies within the second word. applyLink then has to find the start and end
    // of the run by itself, 9 and 13, and the shorter or longer new text takes the place of all of
    // it.
    select(11, 11);
    controller->applyLink(QStringLiteral("guide"), QStringLiteral("https://example.org"));
    expectDocument(R"([{"insert":"a "},{"insert":"docs","attributes":{"link":"https://example.com"}},{"insert":" b "},
        {"insert":"guide","attributes":{"link":"https://example.org"}},{"insert":"\n"}])");
}

TEST_F(RichTextEditorView, AnAtWordSearchesUsersAndAChosenOneBecomesAMention)
{
    show(editorPage);
    typeText(QStringLiteral("hi @"));
    expectDocument(R"([{"insert":"hi @\n"}])");
    typeText(QStringLiteral("an"));
    expectDocument(R"([{"insert":"hi @an\n"}])");
    // The "@" alone already searches, with an empty word, and each letter after it sends the
    // longer word. The order therefore is "", "a", "an".
    EXPECT_EQ(page->property("searched").toStringList(), (QStringList{QString(), QStringLiteral("a"), QStringLiteral("an")}));

    boost::json::array users;
    for (int i = 0; i < 5; ++i)
        users.push_back(boost::json::object{{"name", "user" + std::to_string(i)},
                                            {"displayName", "User " + std::to_string(i)},
                                            {"emailAddress", "u" + std::to_string(i) + "@example.com"}});
    // The editor only asks; finding the users is the host's part. The test plays the host and
    // hands over five results.
    editorItem(page.get(), QStringLiteral("editor"))->setProperty("mentionResults", MentionResults::loaded(users));
    QQuickItem *panel = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (panel = editorItem(window.contentItem(), QStringLiteral("mentionPanel"))) != nullptr; }));
    // The word starts near the left edge of a 400 wide window, so the panel has to begin within
    // the first 160.
    EXPECT_LE(panel->x(), window.width() * 0.4);
    // Of the five users, rows 0 to 3 are shown and the fifth is not.
    ASSERT_TRUE(waitUntil([&] { return editorItem(panel, QStringLiteral("mentionRow3")) != nullptr; }));
    EXPECT_FALSE(editorItem(panel, QStringLiteral("mentionRow4")));
    tap(editorItem(panel, QStringLiteral("mentionRow1")));
    // The mention replaces the typed "@an" together with its sign. The blank before it stays and
    // none is added after it.
    expectDocument(R"([{"insert":"hi "},
        {"insert":{"assignee":{"name":"user1","displayName":"User 1","emailAddress":"u1@example.com"}}},{"insert":"\n"}])");
    EXPECT_FALSE(controller->mentionActive());
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("hi [~user1]\n"));

    // A blank ends the word; letters after it open nothing.
    typeText(QStringLiteral(" @bo b"));
    expectDocument(R"([{"insert":"hi "},
        {"insert":{"assignee":{"name":"user1","displayName":"User 1","emailAddress":"u1@example.com"}}},
        {"insert":" @bo b\n"}])");
    EXPECT_FALSE(controller->mentionActive());
}

TEST_F(RichTextEditorView, APastedPictureBecomesANewFileOfThePasteFolder)
{
    show(editorPage);
    const QTemporaryDir cache;
    // The folder inside the temporary one is not made by the test, so the paste has to create it.
    // Starting without files also makes the count at the end exact.
    controller->setPasteFolder(cache.filePath(QStringLiteral("pasted")));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    // One picture and the closing line break make two operations; the second paste brings a third.
    ASSERT_TRUE(waitUntil([&] { return controller->document().operations().size() == 2; }));
    const QString source = QString::fromStdString(
        std::string(controller->document().toJson().at(0).at("insert").at("image").as_string()));
    EXPECT_TRUE(source.startsWith(cache.filePath(QStringLiteral("pasted/")))) << source.toStdString();
    EXPECT_TRUE(source.endsWith(QStringLiteral(".png")));
    // The picture is read back from the disk, so a file that is merely there but holds no picture
    // would fail here.
    EXPECT_EQ(QImage(source).pixelColor(1, 1), QColor(Qt::red));
    // A second paste in the same instant gets a file of its own.
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return controller->document().operations().size() == 3; }));
    EXPECT_EQ(QDir(cache.filePath(QStringLiteral("pasted"))).entryList(QDir::Files).size(), 2);
    QGuiApplication::clipboard()->clear();
}

TEST_F(RichTextEditorView, ATappedTableCellIsEditedInTheTable)
{
    show(editorPage);
    // Two rows and two columns with a header row and no header column.
    controller->insertTable(2, 2, true, false);
    ASSERT_EQ(controller->document().operations().size(), 2u);
    QCoreApplication::processEvents();
    QRectF corner;
    // The table is the first thing in the document, so the rectangle of position 0 gives its upper
    // left corner in the text item's coordinates.
    QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, corner), Q_ARG(int, 0));
    // 80 to the right and 28 down step over one column and one row; the 10 added to each lands
    // inside the cell. The change below shows up in "1_1", the second cell of the second row.
    const QPointF cell = text->mapToScene(corner.topLeft() + QPointF(80 + 10, 28 + 10));
    QTest::mouseMove(&window, cell.toPoint());
    QTest::mouseClick(&window, Qt::LeftButton, {}, cell.toPoint());
    QQuickItem *content = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (content = editorItem(window.contentItem(), QStringLiteral("cellContent"))) != nullptr; }));
    EXPECT_EQ(content->property("text").toString(), QString());
    content->setProperty("text", QStringLiteral("Total"));
    tapNamed(QStringLiteral("cellSave"));
    // The dialog has to be gone before the document is read, since saving and closing belong to
    // the same step.
    ASSERT_TRUE(waitUntil([&] { return !editorItem(window.contentItem(), QStringLiteral("cellContent")); }));
    const boost::json::value table = controller->document().toJson().at(0).at("insert").at("table");
    EXPECT_EQ(table.at("cells").at("1_1"), boost::json::parse(R"({"content":"Total","isHeader":false})"));
    // Header cells are written between double bars and the others between single ones. The
    // untouched cell of the second row stays empty.
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("|| Header 1 || Header 2 ||\n|  | Total |\n\n"));
}

// A host of the writing pages: what the page sent, in order.
const char *const writingHost = R"(
import QtQuick
import Trelliq.RichTextEditor

Item {
    property alias controller: rich
    property alias page: writing
    property var sent: []
    property int cancels: 0
    property var replyChoices: []
    property var searches: []

    RichTextController { id: rich }
    WritingPage {
        id: writing
        anchors.fill: parent
        controller: rich
        projectTypeKey: "%1"
        isTablet: %2
        fieldMode: %3
        onSendData: (text, visibility, serviceDesk, reply) => sent = sent.concat([[text, visibility, serviceDesk, reply]])
        onCancelled: cancels++
        onReplyToCustomerChosen: reply => replyChoices = replyChoices.concat([reply])
        onMentionSearch: word => searches = searches.concat([word])
    }
}
)";

// Adds a host around the writing page that records its signals in QML properties, which the tests
// read from the root item. The recording starts empty with each host shown.
class WritingPageView : public RichTextEditorView
{
protected:
    void showHost(const char *projectType, bool tablet, bool fieldMode, bool focusEditor = true)
    {
        // The three places are filled with plain text, so the flags must be written as the QML
        // words true and false. tablet also picks the window size, as the page is told what it is
        // and does not work it out here.
        hostQml = QString::fromLatin1(writingHost)
                      .arg(QLatin1String(projectType), tablet ? QStringLiteral("true") : QStringLiteral("false"),
                           fieldMode ? QStringLiteral("true") : QStringLiteral("false"))
                      .toUtf8();
        show(hostQml.constData(), tablet ? QSize(900, 600) : QSize(400, 700), focusEditor);
    }

    // One entry for each send, itself a list in the order text, visibility, service desk, reply.
    QVariantList sent() const { return page->property("sent").toList(); }

    // Holds the filled-in page, because show() takes a plain pointer to its characters.
    QByteArray hostQml;
};

TEST_F(WritingPageView, TheSoftwareComposerSendsWikiMarkupToAllUsers)
{
    showHost("software", false, false);
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("softwareComposer")));
    typeText(QStringLiteral("Hi"));
    expectDocument(R"([{"insert":"Hi\n"}])");
    select(0, 2);
    tapNamed(QStringLiteral("boldButton"));
    expectDocument(R"([{"insert":"Hi","attributes":{"bold":true}},{"insert":"\n"}])");
    tapNamed(QStringLiteral("sendButton"));
    ASSERT_EQ(sent().size(), 1);
    // No role was chosen, so the visibility is the software composer's "All Users". Both flags are
    // false: no service desk and no reply.
    EXPECT_EQ(sent().front().toList(), (QVariantList{QStringLiteral("{*}{color:#172b4d}Hi{color}{*}\n"),
                                                     QStringLiteral("All Users"), false, false}));
}

TEST_F(WritingPageView, ControlEnterSendsWhereThePageHasASend)
{
    struct Case
    {
        const char *projectType;
        bool tablet;
        bool fieldMode;
        /// What the page sent, or nothing where it has no send.
        std::optional<QVariantList> sent;
    };
    // The two cases without a result are tablet field pages, which have no send. The description
    // page sends Markdown, whose text ends without a line break, so "go" stands there where the
    // wiki markup of the software page has "go\n".
    const Case cases[] = {
        {"software", false, false, QVariantList{QStringLiteral("go\n"), QStringLiteral("All Users"), false, false}},
        {"software", true, true, std::nullopt},
        {"description", false, true, QVariantList{QStringLiteral("go"), QString(), true, false}},
        {"description", true, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.projectType) + (c.tablet ? " tablet" : " phone"));
        // The host of the round before is replaced, so what it recorded is gone and the count
        // starts at zero.
        showHost(c.projectType, c.tablet, c.fieldMode);
        typeText(QStringLiteral("go"));
        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        // Pending events are handled once instead of waiting for a result, because in two of the
        // cases nothing is supposed to happen.
        QCoreApplication::processEvents();
        // The shortcut is no line break.
        EXPECT_EQ(controller->plainText(), QStringLiteral("go\n"));
        // Without an expected list the shortcut must have sent nothing, which is checked as
        // strictly as the content of a send.
        if (c.sent) {
            ASSERT_EQ(sent().size(), 1);
            EXPECT_EQ(sent().front().toList(), *c.sent);
        } else {
            EXPECT_TRUE(sent().isEmpty());
        }
    }
}

TEST_F(WritingPageView, TheServiceDeskShortcutOpensTheReplyOrNoteMenu)
{
    showHost("service_desk", false, false);
    typeText(QStringLiteral("note"));
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    // The shortcut does not send by itself here, since it is still open whether the text is a
    // reply or a note. In the list below true marks the service desk and the last false says that
    // it is no reply.
    tapNamed(QStringLiteral("addInternalNote"));
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().front().toList(), (QVariantList{QStringLiteral("note\n"), QString(), true, false}));
}

TEST_F(WritingPageView, APhoneSendPressedAwayFromTheEditorStillSends)
{
    showHost("software", false, false);
    typeText(QStringLiteral("Hi"));
    QQuickItem *send = settledItem(QStringLiteral("sendButton"));
    ASSERT_TRUE(send);
    // The place is worked out once, before the press, and used for the release too. If the row
    // moved or went away in between, the release would miss the button and nothing would be sent.
    const QPoint at = send->mapToScene(QPointF(send->width() / 2, send->height() / 2)).toPoint();
    QTest::mouseMove(&window, at);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    // The press takes the keyboard from the editor, as a real window's focus change does.
    text->setFocus(false);
    // Gives the page the chance to react to the lost focus while the button is still held, which
    // is the moment this test is about.
    QCoreApplication::processEvents();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().front().toList().front(), QStringLiteral("Hi\n"));
    // With the press over and the editor without focus the phone's row goes.
    EXPECT_TRUE(waitUntil([&] { return !editorItem(page.get(), QStringLiteral("sendButton")); }));
}

TEST_F(WritingPageView, APhoneFormatButtonPressedAwayFromTheEditorStylesWhatIsTypedNext)
{
    showHost("software", false, false);
    typeText(QStringLiteral("Hi "));
    QQuickItem *bold = settledItem(QStringLiteral("boldButton"));
    ASSERT_TRUE(bold);
    const QPoint at = bold->mapToScene(QPointF(bold->width() / 2, bold->height() / 2)).toPoint();
    QTest::mouseMove(&window, at);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    // The press takes the keyboard from the editor, as a real window's focus change does:
    // the row stays while the press lasts, and the button gives the keyboard back.
    text->setFocus(false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(editorItem(page.get(), QStringLiteral("boldButton")));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    typeText(QStringLiteral("go"));
    // Operation 0 is the plain "Hi " from before, operation 1 the text typed after the button.
    const boost::json::value typed = controller->document().toJson().at(1);
    EXPECT_EQ(typed.at("insert").as_string(), "go");
    EXPECT_TRUE(typed.at("attributes").at("bold").as_bool());
}

// A phone's row under the editor: where cancel, confirm and the host's buttons would leave the
// formatting buttons a sliver, those take a line of their own above them; with room to spare they
// stay beside the send button.
TEST_F(WritingPageView, APhoneRowNeverSqueezesTheFormattingButtons)
{
    // Two switches for the row and the outcome: apart is true where the controls must leave the
    // line of the formatting buttons.
    struct Case
    {
        bool isEdit;
        bool hostTools;
        bool apart;
    };
    // The outcome follows the host's buttons. Their width of 190 pushes the controls onto another
    // line, for a new comment as well as for an edit, while cancel and confirm alone still fit.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, true}, {false, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.isEdit ? "edit" : "new") + (c.hostTools ? " with the host's buttons" : ""));
        // The second place takes the name of a Component in the same page or null, so it is filled
        // in without quotes.
        hostQml = QStringLiteral(R"(
import QtQuick
import Trelliq.RichTextEditor

Item {
    property alias controller: rich

    RichTextController { id: rich }
    Component {
        id: tools
        // About as wide as a field's paper clip and device box.
        Rectangle { implicitWidth: 190; implicitHeight: 36; color: "transparent" }
    }
    WritingPage {
        anchors.fill: parent
        controller: rich
        projectTypeKey: "software"
        isEdit: %1
        hostTools: %2
    }
}
)")
                      .arg(c.isEdit ? QStringLiteral("true") : QStringLiteral("false"),
                           c.hostTools ? QStringLiteral("tools") : QStringLiteral("null"))
                      .toUtf8();
        ASSERT_NO_FATAL_FAILURE(show(hostQml.constData(), QSize(400, 700)));
        QQuickItem *bar = settledItem(QStringLiteral("rowFormattingBar"));
        QQuickItem *send = settledItem(QStringLiteral("sendButton"));
        ASSERT_TRUE(bar && send);
        // Both boxes are mapped to the scene, because positions of items with different parents
        // cannot be compared directly.
        const QRectF barBox = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        const QRectF sendBox = send->mapRectToScene(QRectF(0, 0, send->width(), send->height()));
        // Six buttons of 36 make 216 of the window's 400.
        EXPECT_GE(bar->width(), 6 * 36) << "room for six formatting buttons at least";
        if (c.apart)
            EXPECT_GE(sendBox.top(), barBox.bottom()) << "the controls lie on the line below the formatting buttons";
        else
            EXPECT_LT(sendBox.top(), barBox.bottom()) << "the send button stays beside the formatting buttons";
        // 400 is the width given to the window above, so nothing of the send button may stick out
        // on the right.
        EXPECT_LE(sendBox.right(), 400);
        // The first buttons show whole in the bar's part of the window.
        for (const char *name : {"boldButton", "italicButton", "underlineButton", "strikeButton"}) {
            QQuickItem *button = editorItem(bar, QLatin1String(name));
            ASSERT_TRUE(button) << name;
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_TRUE(barBox.contains(box)) << name;
        }
    }
}

// Editing a comment, the row's cross gives the edit up and sends nothing; a new comment has
// no cross. Both composers.
TEST_F(WritingPageView, TheEditRowsCancelGivesTheEditUp)
{
    // Every composer is shown as an edit and as a new comment. The page is built with its final
    // isEdit, so the row is right from the start.
    for (const char *projectType : {"software", "service_desk"}) {
        for (const bool isEdit : {true, false}) {
            SCOPED_TRACE(std::string(projectType) + (isEdit ? " edit" : " new"));
            hostQml = QStringLiteral(R"(
import QtQuick
import Trelliq.RichTextEditor

Item {
    property alias controller: rich
    property int cancels: 0
    property int sends: 0

    RichTextController { id: rich }
    WritingPage {
        anchors.fill: parent
        controller: rich
        projectTypeKey: "%1"
        isEdit: %2
        onCancelled: cancels += 1
        onSendData: sends += 1
    }
}
)")
                          .arg(QLatin1String(projectType), isEdit ? QStringLiteral("true") : QStringLiteral("false"))
                          .toUtf8();
            ASSERT_NO_FATAL_FAILURE(show(hostQml.constData(), QSize(400, 700)));
            if (!isEdit) {
                // The send button is awaited first. Only then is the row known to be laid out, and
                // the missing cross is not just one that has not appeared yet.
                ASSERT_TRUE(settledItem(QStringLiteral("sendButton")));
                EXPECT_FALSE(editorItem(page.get(), QStringLiteral("cancelButton"))) << "a new comment has no cross";
                continue;
            }
            ASSERT_TRUE(settledItem(QStringLiteral("cancelButton")));
            tapNamed(QStringLiteral("cancelButton"));
            EXPECT_EQ(page->property("cancels").toInt(), 1);
            EXPECT_EQ(page->property("sends").toInt(), 0);
        }
    }
}

// The row's "@" starts a mention at the end of the text; a service desk's tablet row has its
// own table button, which opens the table dialog, where a software one's has none.
TEST_F(WritingPageView, TheRowsMentionAndTableButtonsDoTheirPart)
{
    showHost("software", false, false);
    typeText(QStringLiteral("Ask "));
    tapNamed(QStringLiteral("mentionButton"));
    // The button puts the sign at the end of the text, just as if it had been typed.
    expectDocument(R"([{"insert":"Ask @\n"}])");
    page.reset();

    for (const char *kind : {"software", "service_desk"}) {
        SCOPED_TRACE(kind);
        showHost(kind, true, false);
        // The search for the table button starts at this row and not at the window, because the
        // question is whether the row itself has one.
        QQuickItem *row = editorItem(window.contentItem(), QStringLiteral("rowFormattingBar"));
        ASSERT_TRUE(row);
        QQuickItem *table = editorItem(row, QStringLiteral("tableButton"));
        const bool serviceDesk = std::string_view(kind) == "service_desk";
        ASSERT_EQ(table && table->isVisible(), serviceDesk) << "the table button is in this row only for a service desk";
        if (serviceDesk) {
            // The signal is sent by name instead of tapping, so the button's place on the screen
            // plays no part.
            QMetaObject::invokeMethod(table, "clicked");
            EXPECT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("tableRows")) != nullptr; }));
        }
        page.reset();
    }
}

TEST_F(WritingPageView, TheTableDialogInsertsATableAtTheCaret)
{
    showHost("business", true, false);
    tapNamed(QStringLiteral("tableButton"));
    QQuickItem *rows = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (rows = editorItem(window.contentItem(), QStringLiteral("tableRows"))) != nullptr; }));
    // The dialog opens with a count of 3. The test changes the rows to 2 and leaves the columns,
    // so the table ends up with 2 rows and 3 columns.
    EXPECT_EQ(rows->property("text").toString(), QStringLiteral("3"));
    rows->setProperty("text", QStringLiteral("2"));
    tapNamed(QStringLiteral("tableInsert"));
    // The table and the closing line break make two operations, so this waits until the dialog has
    // done its insert.
    ASSERT_TRUE(waitUntil([&] { return controller->document().operations().size() == 2; }));
    boost::json::value inserted = controller->document().toJson().at(0).at("insert").at("table");
    // Named by the time it was made, from the app's clock.
    EXPECT_TRUE(std::string_view(inserted.at("tableId").as_string()).starts_with(std::to_string(kNowMs) + "_"))
        << inserted.at("tableId");
    inserted.as_object().erase("tableId");
    EXPECT_EQ(inserted.at("rows").as_array().size(), 2u);
    EXPECT_EQ(inserted.at("columns").as_array().size(), 3u);
    // The header cells are filled with numbered texts and marked as headers, while the cells of
    // the second row come out empty in the markup.
    EXPECT_EQ(inserted.at("cells").at("0_0"), boost::json::parse(R"({"content":"Header 1","isHeader":true})"));
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("|| Header 1 || Header 2 || Header 3 ||\n|  |  |  |\n\n"));
}

// The editor asks for the keyboard on its own only on a form field's phone page.
TEST_F(WritingPageView, OnlyAPhoneFieldPageFocusesItsEditorByItself)
{
    struct Case
    {
        bool tablet;
        bool fieldMode;
        bool focus;
    };
    for (const char *projectType : {"software", "service_desk"}) {
        // The combinations are a phone field, a tablet field and a phone comment. The first alone
        // may take the focus.
        for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
            SCOPED_TRACE(std::string(projectType) + " " + std::to_string(c.tablet) + " " + std::to_string(c.fieldMode));
            // The last argument keeps show() from tapping the editor, which would give it the
            // focus and hide what the page does by itself.
            showHost(projectType, c.tablet, c.fieldMode, false);
            // The fixture's text is an inner item, so the loop climbs to the editor around it. The
            // engine adds a suffix to the class names of QML types, hence the comparison of the
            // beginning.
            QQuickItem *editor = text;
            while (editor && !QByteArray(editor->metaObject()->className()).startsWith("MyQuillEditor"))
                editor = editor->parentItem();
            ASSERT_TRUE(editor);
            // The focus property is the item's own request within its focus scope, so the result
            // does not depend on whether the window is the active one.
            EXPECT_EQ(editor->property("focus").toBool(), c.focus);
            page.reset();
        }
    }
}

// Each composer hands a typed mention word to its host, and its link controls (the tablet
// bar's button, Control+K on a phone) open the link dialog.
TEST_F(WritingPageView, EachComposerSearchesMentionsAndOpensTheLinkDialog)
{
    struct Case
    {
        const char *projectType;
        bool tablet;
    };
    for (const Case c : {Case{"software", false}, Case{"software", true}, Case{"service_desk", false},
                         Case{"service_desk", true}}) {
        SCOPED_TRACE(std::string(c.projectType) + (c.tablet ? " tablet" : " phone"));
        showHost(c.projectType, c.tablet, false);
        typeText(QStringLiteral("@jo"));
        ASSERT_TRUE(waitUntil([&] { return !page->property("searches").toList().isEmpty(); }));
        // Typing sends a search more than once, as the word grows, so the last entry is the one
        // with the whole word.
        EXPECT_EQ(page->property("searches").toList().constLast().toString(), QStringLiteral("jo"));
        if (c.tablet)
            tapNamed(QStringLiteral("linkButton"));
        else
            QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        EXPECT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("linkUrl")) != nullptr; }));
        // The page goes with its open dialog before the next round, so a link field found there
        // belongs to the new page.
        page.reset();
    }
}

// An edit's cancel button leaves the page whichever composer writes it.
TEST_F(WritingPageView, AnEditsCancelIsPassedOnByEachComposer)
{
    for (const char *projectType : {"software", "service_desk"}) {
        SCOPED_TRACE(projectType);
        showHost(projectType, false, false);
        // The host's alias leads to the writing page inside it. isEdit is changed on the living
        // page here, so the composer has to bring up its cancel button on its own.
        QObject *writing = page->property("page").value<QObject *>();
        ASSERT_TRUE(writing);
        writing->setProperty("isEdit", true);
        tapNamed(QStringLiteral("cancelButton"));
        EXPECT_EQ(page->property("cancels").toInt(), 1);
        EXPECT_TRUE(sent().isEmpty());
        page.reset();
    }
}

// A service-desk field of a transition form on a tablet shows the reply-or-internal choice,
// checked as the field is marked; elsewhere the choice is not shown.
TEST_F(WritingPageView, ATabletTransitionFieldChoosesReplyOrInternal)
{
    struct Case
    {
        bool tablet;
        bool transitionForm;
        bool shown;
    };
    // One case has both the tablet and the transition form, and the two others lack one of them.
    // Either one missing must hide the choice.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.tablet) + " " + std::to_string(c.transitionForm));
        showHost("service_desk", c.tablet, true);
        QObject *writing = page->property("page").value<QObject *>();
        ASSERT_TRUE(writing);
        // Both values are set after the page is shown. Bindings follow a property change at once,
        // so the checks need no waiting.
        writing->setProperty("transitionForm", c.transitionForm);
        writing->setProperty("fieldInternal", true);
        EXPECT_EQ(editorItem(page.get(), QStringLiteral("replyChoice")) != nullptr, c.shown);
        if (c.shown) {
            QQuickItem *reply = editorItem(page.get(), QStringLiteral("replySegment"));
            QQuickItem *internal = editorItem(page.get(), QStringLiteral("internalSegment"));
            ASSERT_TRUE(reply && internal);
            // The segments read the host's texts.
            writing->setProperty("replyLabel", QStringLiteral("Antworten"));
            writing->setProperty("internalChoiceLabel", QStringLiteral("Intern"));
            EXPECT_EQ(reply->property("text").toString(), QStringLiteral("Antworten"));
            EXPECT_EQ(internal->property("text").toString(), QStringLiteral("Intern"));
            // Internal is checked because the field was marked so above. Clearing the mark turns
            // both segments round, so the choice follows the property and does not just start from
            // it.
            EXPECT_FALSE(reply->property("checked").toBool());
            EXPECT_TRUE(internal->property("checked").toBool());
            writing->setProperty("fieldInternal", false);
            EXPECT_TRUE(reply->property("checked").toBool());
            EXPECT_FALSE(internal->property("checked").toBool());
            // Reply is checked at this point, so tapping internal first makes both taps a change.
            // The host is told whether it is a reply: false for the first and true for the second.
            tapNamed(QStringLiteral("internalSegment"));
            tapNamed(QStringLiteral("replySegment"));
            EXPECT_EQ(page->property("replyChoices").toList(), (QVariantList{false, true}));
        }
        page.reset();
    }
}

TEST_F(WritingPageView, TheServiceDeskMenuSendsAReplyOrAnInternalNote)
{
    showHost("service_desk", false, false);
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("serviceDeskComposer")));
    // An empty editor opens no menu.
    tapNamed(QStringLiteral("sendButton"));
    // The events are handled once so that a menu would have opened by now if the tap had asked for
    // one.
    QCoreApplication::processEvents();
    EXPECT_FALSE(editorItem(window.contentItem(), QStringLiteral("addInternalNote")));
    // The tap on the button may have moved the focus, and the typing below needs it in the editor.
    tap(text);
    typeText(QStringLiteral("note"));
    expectDocument(R"([{"insert":"note\n"}])");
    tapNamed(QStringLiteral("sendButton"));
    tapNamed(QStringLiteral("addInternalNote"));
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().front().toList(), (QVariantList{QStringLiteral("note\n"), QString(), true, false}));
    // The closed menu hides the action row and the composer lays out again: tap the editor where it settles.
    tapNamed(QStringLiteral("editorText"));
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    tapNamed(QStringLiteral("sendButton"));
    tapNamed(QStringLiteral("replyToCustomer"));
    // The text stays in the editor after a send, so the second choice sends the same words again,
    // this time with the reply flag set.
    ASSERT_EQ(sent().size(), 2);
    EXPECT_EQ(sent().back().toList(), (QVariantList{QStringLiteral("note\n"), QString(), true, true}));
}

TEST_F(WritingPageView, AServiceDeskFieldOnATabletPassesEveryChangeOn)
{
    showHost("service_desk", true, true);
    // With no button to send, the host learns the content from the changes themselves.
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("sendButton")));
    typeText(QStringLiteral("ab"));
    expectDocument(R"([{"insert":"ab\n"}])");
    // How many times the page sent is left open; the last entry must hold the text as it stands
    // now.
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().back().toList(), (QVariantList{QStringLiteral("ab\n"), QString(), true, true}));
}

TEST_F(WritingPageView, ThePhoneDescriptionPageShowsItsButtonsWhileTheEditorHasFocusAndSendsMarkdown)
{
    showHost("description", false, true);
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("descriptionEditorPage")));
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("boldButton")));
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("sendButton")));
    text->setFocus(false);
    // Waits for one button to go and then checks the other, since both belong to the row that
    // follows the focus.
    ASSERT_TRUE(waitUntil([&] { return !editorItem(page.get(), QStringLiteral("boldButton")); }));
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("sendButton")));

    tap(text);
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    typeText(QStringLiteral("Steps"));
    QTest::keyClick(&window, Qt::Key_Return);
    controller->insertTable(2, 2, true, false);
    // The typed lines, the table and the closing line break make three operations.
    ASSERT_TRUE(waitUntil([&] { return controller->document().operations().size() == 3; }));
    tapNamed(QStringLiteral("sendButton"));
    ASSERT_EQ(sent().size(), 1);
    // The page sends Markdown, so the table has a line of dashes under its head and a blank line
    // before it. The visibility is empty, as on the service desk pages.
    EXPECT_EQ(sent().front().toList(),
              (QVariantList{QStringLiteral("Steps\n\n| Header 1 | Header 2 |\n| --- | --- |\n|  |  |"), QString(),
                            true, false}));
}

TEST_F(WritingPageView, TheTabletDescriptionPageHasNoSend)
{
    showHost("description", true, true);
    // The header menu shows that the bar is there, so the missing send button is not due to a page
    // that has not been built yet.
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("headerStyle")));
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("sendButton")));
    text->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("boldButton"))) << "the buttons stay without the focus";
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("sendButton")));
    // Its bar's table button asks for the table's size.
    tapNamed(QStringLiteral("tableButton"));
    EXPECT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("tableRows")) != nullptr; }));
}

// The writing pages at phone and tablet sizes, light and dark: both
// composers (on phones with and without the keyboard focus), the description
// page, the send menu, the dialogs and every embed, each checked for its page
// colour and QML warnings. With TRELLIQ_SCREENSHOTS=DIR each is saved as
// DIR/editor_<state>_<light|dark>.png.
const char *const galleryHost = R"(
import QtQuick
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.RichTextEditor

// The page as the app's window shows it: the style follows the theme's mode.
Rectangle {
    property alias controller: rich
    property var sent: []

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.colors.AccentColor
    Material.background: Theme.themeData.scaffoldBackground
    Material.foreground: Theme.readableOn(Theme.themeData.scaffoldBackground)
    color: Theme.colors.Background
    RichTextController { id: rich }
    WritingPage {
        anchors.fill: parent
        controller: rich
        projectTypeKey: "%1"
        isTablet: %2
        fieldMode: %3
        // The host's texts: German where it has them.
        texts: ({link: "Verkn\u00fcpfung", cancel: "Abbrechen", insertTable: "Tabelle einf\u00fcgen",
                 insertAssignee: "Bearbeiter einf\u00fcgen"})
        onSendData: (text, visibility, serviceDesk, reply) => sent = sent.concat([[text, visibility, serviceDesk, reply]])
    }
}
)";

// The parameter is the theme, true for dark, so every test of this class runs once light and once
// dark with the same steps.
class EditorGallery : public WritingPageView, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The base comes first, since it registers the services and starts collecting warnings.
        // The theme is switched before any page exists, so no shot catches a change half way.
        WritingPageView::SetUp();
        theme.theme->setDark(GetParam());
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam());
    }

    void showGalleryHost(const char *projectType, bool tablet, bool fieldMode)
    {
        hostQml = QString::fromLatin1(galleryHost)
                      .arg(QLatin1String(projectType), tablet ? QStringLiteral("true") : QStringLiteral("false"),
                           fieldMode ? QStringLiteral("true") : QStringLiteral("false"))
                      .toUtf8();
        // Sizes are those of an upright tablet and an upright phone. show() is left to focus the
        // editor, so a shot without the focus has to take it away first.
        show(hostQml.constData(), tablet ? QSize(820, 1180) : QSize(375, 812));
    }

    /// A shot of the window; the page's own colour shows at its top left corner.
    void shoot(const char *state, bool overPage = true)
    {
        SCOPED_TRACE(state);
        // The state and the theme make the name, for example editor_send_menu_dark.png, so the two
        // runs of a test do not overwrite each other's files.
        const QString file = QStringLiteral("editor_%1_%2.png").arg(QLatin1String(state),
                                                                     GetParam() ? QStringLiteral("dark") : QStringLiteral("light"));
        QImage shot;
        // Without a point the colour of the page's corner is not checked. Callers ask for that
        // where a dialog or the send menu lies over the page.
        testing_support::checkShot(window, file, GetParam(), warnings(),
                                   overPage ? std::optional(QPoint(2, 2)) : std::nullopt, testing_support::AllShotChecks,
                                   &shot);
        // Works on the same shot and lists words that are hard to read against what is behind
        // them, so a failure names the words and not just the file.
        const QStringList faint = testing_support::faintRichTextWords(window, shot);
        EXPECT_TRUE(faint.isEmpty()) << file.toStdString() << ":\n" << faint.join(QLatin1Char('\n')).toStdString();
    }

    /// A line of formatted text, as a person writes one.
    void writeSomething()
    {
        typeText(QStringLiteral("Restart the service"));
        expectDocument(R"([{"insert":"Restart the service\n"}])");
        // "Restart the " is 12 characters long and "service" another 7, so the selection from 12
        // to 19 covers exactly the last word. The editor must have the focus, as the text is
        // typed.
        select(12, 19);
        tapNamed(QStringLiteral("boldButton"));
        expectDocument(R"([{"insert":"Restart the "},{"insert":"service","attributes":{"bold":true}},{"insert":"\n"}])");
    }
};

TEST_P(EditorGallery, TheSoftwareComposerOnPhoneAndTablet)
{
    showGalleryHost("software", false, false);
    writeSomething();
    ASSERT_NO_FATAL_FAILURE(shoot("software_phone_focused"));
    // Without the focus a phone drops the row of buttons, so the same page has a second look worth
    // a shot.
    text->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("software_phone_unfocused"));
    page.reset();

    showGalleryHost("software", true, false);
    writeSomething();
    ASSERT_NO_FATAL_FAILURE(shoot("software_tablet"));
}

TEST_P(EditorGallery, TheServiceDeskComposerAndItsSendMenu)
{
    showGalleryHost("service_desk", false, false);
    // show() has focused the editor, so the focus is taken away for the first shot.
    text->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("service_desk_phone_unfocused"));
    // The row comes and goes with the focus and the editor changes its place with it. The tap
    // therefore waits until the editor has settled.
    tapNamed(QStringLiteral("editorText"));
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    writeSomething();
    ASSERT_NO_FATAL_FAILURE(shoot("service_desk_phone_focused"));
    tapNamed(QStringLiteral("sendButton"));
    // The shot waits for an entry of the menu, as the menu opens on a later turn of the event
    // loop.
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("addInternalNote")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("send_menu", false));
    page.reset();

    showGalleryHost("service_desk", true, false);
    writeSomething();
    ASSERT_NO_FATAL_FAILURE(shoot("service_desk_tablet"));
}

TEST_P(EditorGallery, TheDescriptionPage)
{
    showGalleryHost("description", false, true);
    writeSomething();
    // A picture alone would not tell this page from a composer, so the page is identified before
    // it is taken.
    ASSERT_TRUE(editorItem(page.get(), QStringLiteral("descriptionEditorPage")));
    ASSERT_NO_FATAL_FAILURE(shoot("description_phone"));
    page.reset();
    showGalleryHost("description", true, true);
    writeSomething();
    ASSERT_NO_FATAL_FAILURE(shoot("description_tablet"));
}

// A comment opened for an edit: words formatted earlier and the signature are stored in
// Jira's default text colour, a link beside them.
TEST_P(EditorGallery, ACommentOpenedForAnEdit)
{
    // Both sizes are shown in turn, and the comment is loaded into each page afresh.
    for (const bool tablet : {false, true}) {
        showGalleryHost("software", tablet, false);
        controller->loadHtml(QStringLiteral("<p>Restart the <b><font color=\"#172B4D\">service</font></b>, then read "
                                            "<a href=\"https://status.example.com\" class=\"external-link\">the status page</a>.</p>"
                                            "<p><font color=\"#172b4d\">Sent from Trelliq</font></p>"),
                             QString());
        controller->placeCaretAtEnd();
        // These are the last words of the comment, so once they are in the view the whole text is
        // there for the shot.
        ASSERT_TRUE(waitUntil([&] {
            return controller->textDocument()->textDocument()->toPlainText().contains(QStringLiteral("Sent from Trelliq"));
        }));
        ASSERT_NO_FATAL_FAILURE(shoot(tablet ? "edit_comment_tablet" : "edit_comment_phone"));
        page.reset();
    }
}

TEST_P(EditorGallery, TheDialogsAndMenus)
{
    // The bar of this page has all the buttons used below, so one page serves for all the shots
    // and the popups follow each other on it.
    showGalleryHost("business", true, false);
    writeSomething();
    // The buttons' tips are the host's texts.
    for (const auto &[name, tip] : {std::pair{"tableButton", QStringLiteral("Tabelle einf\u00fcgen")},
                                    std::pair{"mentionButton", QStringLiteral("Bearbeiter einf\u00fcgen")}}) {
        QQuickItem *button = editorItem(window.contentItem(), QLatin1String(name));
        ASSERT_TRUE(button) << name;
        // ToolTip.text is an attached property. QObject::property would not find it; QQmlProperty
        // does, given the button's own QML context to resolve the name ToolTip.
        EXPECT_EQ(QQmlProperty(button, QStringLiteral("ToolTip.text"), qmlContext(button)).read().toString(), tip) << name;
    }
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("linkUrl")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("link_dialog", false));
    tapNamed(QStringLiteral("linkCancel"));
    // A popup must be gone before the next one opens, or the two would be in one shot.
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("linkUrl")) == nullptr; }));

    tapNamed(QStringLiteral("tableButton"));
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("tableRows")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("table_dialog", false));
    // The dialog is confirmed and not cancelled, so the table stays in the text for the palette
    // and header shots that follow.
    tapNamed(QStringLiteral("tableInsert"));
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("tableRows")) == nullptr; }));

    tapNamed(QStringLiteral("colorButton"));
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("paletteColor3")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("palette"));
    tapNamed(QStringLiteral("paletteColor3"));
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("paletteColor3")) == nullptr; }));

    tapNamed(QStringLiteral("headerStyle"));
    ASSERT_TRUE(waitUntil([&] { return editorItem(window.contentItem(), QStringLiteral("headerEntry2")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("header_menu"));
    tapNamed(QStringLiteral("headerEntry2"));
}

TEST_P(EditorGallery, EveryEmbed)
{
    showGalleryHost("software", true, false);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    ASSERT_TRUE(QDir().mkpath(cache));
    const QString picture = QDir(cache).filePath(QStringLiteral("gallery_picture.png"));
    QImage drawn(160, 90, QImage::Format_RGB32);
    drawn.fill(QColor(0x2e, 0x7d, 0x32));
    // The picture is read from the disk, so it has to be saved before the document that names it
    // is set.
    ASSERT_TRUE(drawn.save(picture));
    // The path is only named and no file is written here, as the note is drawn and not played.
    const QString voice = QDir(cache).filePath(QStringLiteral("gallery_note.aac"));
    Delta document;
    document.push(QStringLiteral("Mention "));
    document.push(boost::json::object{{"assignee", {{"name", "jdoe"}, {"displayName", "John Doe"}}}});
    document.push(QStringLiteral(", a video playing inline, a voice note, a YouTube link and a picture\n"));
    document.push(boost::json::object{{"video", "https://jira.example.com/secure/attachment/10200/clip.mp4"}});
    document.push(QStringLiteral("\n"));
    document.push(boost::json::object{{"voice", voice.toStdString()}});
    document.push(QStringLiteral("\n"));
    document.push(boost::json::object{{"video", "https://youtu.be/dQw4w9WgXcQ"}});
    document.push(boost::json::object{{"image", picture.toStdString()}});
    document.push(QStringLiteral("\n"));
    document.push(boost::json::object{{"docx", "/files/report.pdf"}});
    document.push(QStringLiteral("\n"));
    // The picture and the voice note are files the editor attached to the document.
    controller->editor().ownFiles().keep(picture);
    // Both files are kept before setDocument, so they count as attached when the document is first
    // drawn.
    controller->editor().ownFiles().keep(voice);
    controller->setDocument(document);
    // Inserted after setDocument, because setting the document would replace a table put in
    // before.
    controller->insertTable(2, 3, true, false);
    // The picture is drawn once it is read.
    ASSERT_TRUE(waitUntil([&] { return controller->media().picture(picture) != nullptr; }));
    // The video's player lies over its place, with its play icon and scrub bar; YouTube links have none.
    ASSERT_EQ(controller->videoEmbeds().size(), 1);
    // Overlay and scrub bar are checked before the shot, so a picture without them fails by name
    // and not just by its looks.
    ASSERT_TRUE(editorItem(page.get(), QStringLiteral("videoEmbedPlayer")));
    ASSERT_TRUE(editorItem(page.get(), QStringLiteral("videoScrubBar")));
    ASSERT_NO_FATAL_FAILURE(shoot("embeds"));
}

INSTANTIATE_TEST_SUITE_P(Themes, EditorGallery, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace
