#include "core_widgets/rich_text/editor/rich_text_controller.h"

#include "support/await.h"
#include "support/theme_scope.h"
#include "support/warning_log.h"
#include "theme_manager/app_fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_RichTextEditorPlugin)

namespace {

using testing_support::waitUntil;
using testing_support::warnings;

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
        }
    }
    LinkDialog { id: link; controller: rich }
}
)";

class RichTextEditorView : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        testing_support::collectWarnings();
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(editorPage, QUrl());
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        page.reset(qobject_cast<QQuickItem *>(component->create()));
        ASSERT_TRUE(page);
        page->setParentItem(window.contentItem());
        window.resize(400, 600);
        page->setSize({400, 600});
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        controller = page->property("controller").value<RichTextController *>();
        ASSERT_TRUE(controller);
        text = editorItem(page.get(), QStringLiteral("editorText"));
        ASSERT_TRUE(text);
        tap(text);
        ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    }

    void TearDown() override
    {
        page.reset();
        testing_support::stopCollectingWarnings();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }

    void tap(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    void tapNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = editorItem(window.contentItem(), name)) != nullptr; })) << name.toStdString();
        tap(item);
    }

    /// Waits until the document is `expected`, the view's text drawn to match.
    void expectDocument(const char *expected)
    {
        const boost::json::value wanted = boost::json::parse(expected);
        const bool reached = waitUntil([&] { return boost::json::value(controller->document().toJson()) == wanted; });
        EXPECT_TRUE(reached) << boost::json::serialize(controller->document().toJson());
        QCoreApplication::processEvents();
    }

    void typeText(const QString &typed)
    {
        for (const QChar c : typed)
            QTest::keyClick(&window, c.toLatin1());
    }

    void select(int start, int end)
    {
        QMetaObject::invokeMethod(text, "select", Q_ARG(int, start), Q_ARG(int, end));
    }

    ThemeScope theme;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickItem> page;
    RichTextController *controller = nullptr;
    QQuickItem *text = nullptr;
};

TEST_F(RichTextEditorView, TypedTextIsTheDocument)
{
    EXPECT_TRUE(editorItem(page.get(), QStringLiteral("editorPlaceholder")));
    typeText(QStringLiteral("Hello"));
    expectDocument(R"([{"insert":"Hello\n"}])");
    QTest::keyClick(&window, Qt::Key_Return);
    typeText(QStringLiteral("two"));
    expectDocument(R"([{"insert":"Hello\ntwo\n"}])");
    QTest::keyClick(&window, Qt::Key_Backspace);
    expectDocument(R"([{"insert":"Hello\ntw\n"}])");
    EXPECT_FALSE(editorItem(page.get(), QStringLiteral("editorPlaceholder")));
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("Hello\ntw\n"));
}

TEST_F(RichTextEditorView, FormatButtonsStyleTheSelectionAndWhatIsTypedNext)
{
    typeText(QStringLiteral("bold"));
    expectDocument(R"([{"insert":"bold\n"}])");
    select(0, 4);
    tapNamed(QStringLiteral("boldButton"));
    expectDocument(R"([{"insert":"bold","attributes":{"bold":true}},{"insert":"\n"}])");
    select(4, 4);
    typeText(QStringLiteral("er"));
    tapNamed(QStringLiteral("italicButton"));
    typeText(QStringLiteral("!"));
    expectDocument(R"([{"insert":"bolder","attributes":{"bold":true}},
        {"insert":"!","attributes":{"bold":true,"italic":true}},{"insert":"\n"}])");
    // The view draws what the document holds.
    const QTextDocument *drawn = controller->textDocument()->textDocument();
    QTextCursor cursor(const_cast<QTextDocument *>(drawn));
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RichTextEditorView, TheHeaderMenuSetsTheLineLevel)
{
    typeText(QStringLiteral("Title"));
    expectDocument(R"([{"insert":"Title\n"}])");
    tapNamed(QStringLiteral("headerStyle"));
    tapNamed(QStringLiteral("headerEntry2"));
    expectDocument(R"([{"insert":"Title"},{"insert":"\n","attributes":{"header":2}}])");
    EXPECT_EQ(controller->headerLevel(), 2);
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("h2.{color:#172b4d}Title{color}\n"));
    tapNamed(QStringLiteral("headerStyle"));
    tapNamed(QStringLiteral("headerEntry0"));
    expectDocument(R"([{"insert":"Title\n"}])");
}

TEST_F(RichTextEditorView, ThePaletteColoursTheSelection)
{
    typeText(QStringLiteral("blue"));
    expectDocument(R"([{"insert":"blue\n"}])");
    select(0, 4);
    tapNamed(QStringLiteral("colorButton"));
    tapNamed(QStringLiteral("paletteColor3"));
    expectDocument(R"([{"insert":"blue","attributes":{"color":"#FF2196F3"}},{"insert":"\n"}])");
    EXPECT_EQ(controller->selectionColor(), QColor::fromRgba(0xFF2196F3));
    EXPECT_EQ(controller->wikiMarkup(), QStringLiteral("{color:#0747a6}blue{color}\n"));
}

TEST_F(RichTextEditorView, ControlKLinksTheSelection)
{
    typeText(QStringLiteral("see docs"));
    expectDocument(R"([{"insert":"see docs\n"}])");
    select(4, 8);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QQuickItem *url = nullptr;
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

} // namespace
