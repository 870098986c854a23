/*
 * Checks the Markdown document that is handed to QML, and the item that draws Jira's rendered
 * HTML, up to the fonts and colours on screen. The first tests use a MarkdownDocument alone and
 * read its views as variant maps and its links by anchor. The others load a RenderedHtmlText in a
 * window, give it HTML and look for a child by name; the name tells which way the HTML was drawn.
 * Clicks enter at the window and come back through a signal spy, while the colour tests switch the
 * theme first and then read the drawn QTextDocument.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/rich_text/html_to_markdown.h"
#include "core_widgets/text/markdown_document.h"
#include "network/app_service/api_service.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "support/view_probes.h"

#include <QQmlComponent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// A static QML plugin is linked in and registered through this macro; without it the engine would
// not find the modules that the inline QML imports. It declares symbols of the global scope, so it
// must stay outside the namespace.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)

namespace {

// The signal count stands for the number of builds. What decides is whether the resulting sheet
// differs, not whether a property changed: the count goes 1 for the text, 2 for dark, still 2 for
// the palette, 3 for light and 4 for the new text.
TEST(MarkdownDocumentTest, BuildsAgainOnlyWhenTextOrSheetChange)
{
    MarkdownDocument document;
    QSignalSpy built(&document, &MarkdownDocument::viewsChanged);
    document.setMarkdownText(QStringLiteral("Hello [there](https://x.example \"Title\")"));
    ASSERT_EQ(built.count(), 1);
    document.setDark(true);
    ASSERT_EQ(built.count(), 2);
    document.setPalette(MarkdownDocument::Palette::Comment);
    EXPECT_EQ(built.count(), 2) << "in the dark both palettes make an equal sheet: the views stay";
    document.setDark(false);
    EXPECT_EQ(built.count(), 3) << "in the light the comment palette colours the text otherwise";
    document.setMarkdownText(QStringLiteral("Other"));
    EXPECT_EQ(built.count(), 4);
    EXPECT_EQ(document.linkOf(QStringLiteral("link:0")), QVariantMap()) << "the links of the text before are gone";
}

/// The drawn texts of a document's views, in order, however deep they lie.
QStringList textsOf(const QVariantList &views)
{
    // A missing key gives an invalid variant, which converts to an empty list, so views without
    // items or children end the recursion. Cells under `rows` are not visited.
    QStringList texts;
    for (const QVariant &view : views) {
        const QVariantMap map = view.toMap();
        for (const QVariant &item : map.value(QStringLiteral("items")).toList())
            texts << item.toMap().value(QStringLiteral("content")).toString();
        texts << textsOf(map.value(QStringLiteral("children")).toList());
    }
    return texts;
}

// A quote reads apart from the text around it: in italics, beside its bar.
TEST(MarkdownDocumentTest, AQuoteIsDrawnInItalics)
{
    MarkdownDocument document;
    document.setMarkdownText(QStringLiteral("plain\n\n> quoted"));
    const QStringList texts = textsOf(document.views());
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    // Without this check a sheet that draws all text in italics would pass too.
    EXPECT_FALSE(texts[0].contains(QStringLiteral("font-style:italic"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("quoted")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("font-style:italic"))) << texts[1].toStdString();
}

// An anchor is `link:` with an index into the document's links. Anything else gives an empty map,
// so an address or a script written as an anchor is not taken for a link.
TEST(MarkdownDocumentTest, LinksAreFoundByTheirAnchor)
{
    MarkdownDocument document;
    document.setMarkdownText(QStringLiteral("[one](/browse/A-1) and [two](https://x.example \"Tip\")"));
    EXPECT_EQ(document.linkOf(QStringLiteral("link:1")),
              (QVariantMap{{QStringLiteral("text"), QStringLiteral("two")},
                           {QStringLiteral("destination"), QStringLiteral("https://x.example")},
                           {QStringLiteral("title"), QStringLiteral("Tip")}}));
    EXPECT_EQ(document.linkOf(QStringLiteral("link:0")).value(QStringLiteral("title")), QString());
    // The text has two links, so 0 and 1 are the valid indexes: 2 is just past the end and -1 just
    // before the start.
    for (const char *anchor : {"link:2", "link:-1", "https://x.example", "javascript:alert(1)"})
        EXPECT_EQ(document.linkOf(QString::fromLatin1(anchor)), QVariantMap()) << anchor;
}

// Goes the whole way from Jira's HTML through Markdown to the views. The cell `a|b` is the hard
// one: a bare bar separates cells in a Markdown table, so if the conversion did not protect it,
// the first cell would hold `a` alone.
TEST(MarkdownDocumentTest, ConvertedJiraTableIsDrawnAsATable)
{
    MarkdownDocument document;
    document.setSheet(MarkdownDocument::Sheet::Tables);
    document.setMarkdownText(htmlToMarkdown(QStringLiteral(
        "<div class='table-wrap'><table class='confluenceTable'><tbody><tr><th class='confluenceTh'>Name</th>"
        "<th class='confluenceTh'>Value</th></tr><tr><td class='confluenceTd'>a|b</td><td class='confluenceTd'>2</td></tr>"
        "</tbody></table></div>")));
    ASSERT_EQ(document.views().size(), 1);
    const QVariantMap table = document.views().first().toMap();
    EXPECT_EQ(table.value(QStringLiteral("kind")), QStringLiteral("table"));
    const QVariantList rows = table.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);
    const QVariantList cells = rows[1].toMap().value(QStringLiteral("cells")).toList();
    ASSERT_EQ(cells.size(), 2);
    const QVariantList items = cells[0].toMap().value(QStringLiteral("items")).toList();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0].toMap().value(QStringLiteral("content")).toString().contains(QStringLiteral("a|b")));
}

class RenderedHtmlItemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The software renderer draws on the CPU, so the tests do not depend on a graphics driver.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Must be in place before a test creates its item in show(), as the widgets are given
        // their services through this registry.
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    /// The item for this HTML in a shown window; the taps it hands on are kept in `taps`.
    QQuickItem *show(const QString &html)
    {
        // A later call replaces the item of the call before: object.reset() deletes the old one
        // once the new one is created, so a pointer kept from an earlier show() is dangling
        // afterwards. The pointer given back is owned by `object`, not by the caller.
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(QByteArrayLiteral("import QtQuick\nimport Trelliq.CoreWidgets\n"
                                             "RenderedHtmlText { width: 400; baseUrl: \"https://jira.example\" }"),
                           QUrl());
        EXPECT_TRUE(component->isReady()) << component->errorString().toStdString();
        object.reset(component->create());
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item)
            return nullptr;
        // Set as a property, not written into the QML source, so that quotes and braces in the
        // HTML need no escaping.
        item->setProperty("html", html);
        // The string form finds the signal by name, as the item is known here only as a
        // QQuickItem. The spy is in place before the window is shown, so it misses no tap.
        tapSpy = std::make_unique<QSignalSpy>(item, SIGNAL(linkTapped(QString, QString, QString)));
        // The visual parent puts the item into the window's scene; it does not pass on ownership.
        item->setParentItem(window.contentItem());
        window.resize(400, 400);
        window.show();
        // A window is exposed through the event loop, some time after show(). A click sent earlier
        // might not reach the item.
        EXPECT_TRUE(testing_support::waitUntil([&] { return window.isExposed(); }));
        return item;
    }

    /// Clicks a few pixels into the start of a named text.
    void clickStartOf(QQuickItem *root, const char *name)
    {
        // A failed ASSERT in here leaves only this method. The calling test runs on, but is marked
        // as failed.
        QQuickItem *text = testing_support::itemNamed(root, QLatin1String(name));
        ASSERT_NE(text, nullptr) << name;
        // The Markdown item holds its texts further down; the first TextEdit takes the click.
        const std::function<QQuickItem *(QQuickItem *)> firstEdit = [&](QQuickItem *at) -> QQuickItem * {
            // Asked by class name, because QQuickTextEdit is a private class of Qt. The search
            // goes depth first and stops at the first match.
            if (at->inherits("QQuickTextEdit"))
                return at;
            for (QQuickItem *child : at->childItems())
                if (QQuickItem *found = firstEdit(child))
                    return found;
            return nullptr;
        };
        QQuickItem *edit = firstEdit(text);
        ASSERT_NE(edit, nullptr);
        // An item that is not laid out yet has no size, and the point computed from it would miss
        // the text.
        ASSERT_TRUE(testing_support::waitUntil([&] { return edit->width() > 0 && edit->height() > 0; }));
        // mouseClick takes window coordinates, so the point is mapped from the edit to the scene.
        // Six pixels in and half the height down lies within the first words of a text of one
        // line.
        const QPointF at = edit->mapToScene(QPointF(6, edit->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, at.toPoint());
    }

    // Members are destroyed from the last to the first: the spy, then the item and its component,
    // then the window and the engine. The item must go before the engine that made it, so keep
    // this order.
    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QObject> object;
    std::unique_ptr<QSignalSpy> tapSpy;
};

TEST_F(RenderedHtmlItemTest, ALinkTapHandsOnTheLinksTextAndAddress)
{
    QQuickItem *item = show(QStringLiteral("<p><a href=\"/secure/attachment/10001/report.pdf\" title=\"report\">"
                                           "report.pdf report.pdf report.pdf</a></p>"));
    ASSERT_NE(item, nullptr);
    clickStartOf(item, "renderedMarkdown");
    ASSERT_TRUE(testing_support::waitUntil([&] { return tapSpy->count() == 1; }));
    // The signal carries the text, the address and the title, in that order. The address is the
    // one written in the HTML: it is still relative, though the item has a `baseUrl`.
    EXPECT_EQ(tapSpy->at(0).at(0).toString(), QStringLiteral("report.pdf report.pdf report.pdf"));
    EXPECT_EQ(tapSpy->at(0).at(1).toString(), QStringLiteral("/secure/attachment/10001/report.pdf"));
    EXPECT_EQ(tapSpy->at(0).at(2).toString(), QStringLiteral("report"));
}

// The link stands in a paragraph before the table, yet the whole HTML is drawn by the item named
// renderedTable, and the click goes to the first TextEdit in it.
TEST_F(RenderedHtmlItemTest, LinksInATableDoNothing)
{
    QQuickItem *item = show(QStringLiteral("<p><a href=\"https://x.example/page\">x.example x.example x.example</a></p>"
                                           "<table><tr><th>h</th></tr><tr><td>c</td></tr></table>"));
    ASSERT_NE(item, nullptr);
    clickStartOf(item, "renderedTable");
    // Runs the events that are still waiting; without this a tap on its way would not be counted
    // yet, and zero would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(tapSpy->count(), 0);
}

TEST_F(RenderedHtmlItemTest, FormattedTextIsDrawnWithoutScriptsOrHandlers)
{
    QQuickItem *item = show(QStringLiteral("<p onclick=\"steal()\">Hello <b>world</b><script>steal()</script></p>"));
    ASSERT_NE(item, nullptr);
    QQuickItem *text = nullptr;
    // The child is looked up again at each try, as it may not exist right after show(). The
    // assignment inside the lambda keeps the pointer for the lines below.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
    const QString shown = text->property("text").toString();
    // The text item gives its document back as Qt's own HTML: the bold run as a weight.
    EXPECT_TRUE(shown.contains(QStringLiteral("font-weight:700")) && shown.contains(QStringLiteral(">world</span>")))
        << shown.toStdString();
    // The word stands in the handler attribute and in the script's body, so both must be gone.
    // Dropping just the script tags would leave its code as visible text.
    EXPECT_FALSE(shown.contains(QStringLiteral("steal"))) << shown.toStdString();
    EXPECT_EQ(testing_support::itemNamed(item, QStringLiteral("renderedMarkdown")), nullptr);
}

// Jira renders underlined words as "ins" and struck ones as "del": both keep their look, the
// words beside them stay plain.
TEST_F(RenderedHtmlItemTest, UnderlinedAndStruckWordsAreDrawnSo)
{
    QQuickItem *item = show(QStringLiteral("<p>a <ins><font color=\"#172b4d\">under</font></ins> b "
                                           "<del>struck</del> c</p>"));
    ASSERT_NE(item, nullptr);
    QQuickItem *text = nullptr;
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
    const QString shown = text->property("text").toString();
    // The word has to fill its span from `>` to `</span>`, so a decoration that ran on over the
    // neighbouring words would not match. Other properties, such as the font's colour, may stand
    // on either side of the decoration.
    const auto drawnWith = [&](const char *decoration, const char *word) {
        return QRegularExpression(QStringLiteral("<span style=\"[^\"]*text-decoration: %1;[^\"]*\">%2</span>")
                                      .arg(QLatin1String(decoration), QLatin1String(word)))
            .match(shown)
            .hasMatch();
    };
    EXPECT_TRUE(drawnWith("underline", "under")) << shown.toStdString();
    EXPECT_TRUE(drawnWith("line-through", "struck")) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("underline;\"> b"))) << shown.toStdString();
}

/// The WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    // A channel from 0 to 1 is made linear first and then weighted. The weights add up to 1, so
    // white has luminance 1 and black 0, which gives (1 + 0.05) / (0 + 0.05) = 21; equal colours
    // give 1.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 also
    // keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A Jira panel brings its own light background: its text stays readable in the dark, and the
// light theme keeps the panel's colour.
TEST_F(RenderedHtmlItemTest, APanelsLightBackgroundKeepsItsTextReadableInBothModes)
{
    const QString panel = QStringLiteral(
        "<div class=\"panel\" style=\"background-color: #deebff;border-width: 1px;\">"
        "<div class=\"panelContent\" style=\"background-color: #deebff;\"><p>Deploy on Friday</p></div></div>");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        theme.theme->setDark(dark);
        ThemeScope::settle();
        // If the switch had not taken hold, the dark round would test the light theme again and
        // pass without showing anything.
        ASSERT_EQ(theme.theme->dark(), dark);
        QQuickItem *item = show(panel);
        ASSERT_NE(item, nullptr);
        QQuickItem *text = nullptr;
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
        auto *drawn = text->property("textDocument").value<QQuickTextDocument *>();
        ASSERT_TRUE(drawn);
        const QTextDocument *document = drawn->textDocument();
        // The block is found by its words, since the panel's markup may put other blocks before
        // it. The loop ends on an invalid block if the words are missing, and the ASSERT below
        // catches that.
        QTextBlock block = document->begin();
        while (block.isValid() && !block.text().contains(QStringLiteral("Deploy")))
            block = block.next();
        ASSERT_TRUE(block.isValid());
        const QBrush background = block.blockFormat().background();
        // A brush without a style still has a colour, so the contrast would otherwise be measured
        // against a surface that is not drawn.
        ASSERT_NE(background.style(), Qt::NoBrush) << "the panel keeps a surface of its own";
        const QColor ink = block.begin().fragment().charFormat().foreground().color();
        // 4.5 is the ratio that WCAG level AA asks for text of normal size.
        EXPECT_GE(contrast(ink, background.color()), 4.5) << ink.name().toStdString() << " on "
                                                           << background.color().name().toStdString();
        // In the dark the panel's colour may change as long as the text is readable; the exact
        // colour is kept only in the light.
        if (!dark) {
            EXPECT_EQ(background.color(), QColor(0xdeebff));
        }
    }
    // A dark panel already suits the dark theme: it keeps its own colour.
    QQuickItem *item = show(QStringLiteral("<div class=\"panel\" style=\"background-color: #172b4d;\"><p>Night shift</p></div>"));
    // The theme is still dark from the last round of the loop, and the check below relies on that.
    ASSERT_NE(item, nullptr);
    QQuickItem *text = nullptr;
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
    const QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    EXPECT_EQ(document->begin().blockFormat().background().color(), QColor(0x172b4d));
}

// A description's words, plain and quoted, read on the page's background in either theme.
TEST_F(RenderedHtmlItemTest, ADescriptionsTextAndQuotesAreReadableInBothModes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        theme.theme->setDark(dark);
        ThemeScope::settle();
        // Read after the switch has settled, so that it is the page colour of the theme under
        // test. The words are measured against it, not against a brush of their block.
        const QColor page = theme.theme->colors().Background;
        QQuickItem *item = show(QStringLiteral("<p>plain words</p><blockquote><p>quoted words</p></blockquote>"));
        ASSERT_NE(item, nullptr);
        QQuickItem *text = nullptr;
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
        const QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        for (const QString &words : {QStringLiteral("plain words"), QStringLiteral("quoted words")}) {
            QTextBlock block = document->begin();
            while (block.isValid() && !block.text().contains(words))
                block = block.next();
            ASSERT_TRUE(block.isValid()) << words.toStdString();
            const QColor ink = block.begin().fragment().charFormat().foreground().color();
            EXPECT_GE(contrast(ink, page), 4.5) << words.toStdString() << ": " << ink.name().toStdString() << " on "
                                                << page.name().toStdString();
        }
    }
}

// Formatted words come back from Jira in its default text colour, a dark navy: on the dark
// theme they are drawn in the text's own colour, on the light one they keep Jira's.
TEST_F(RenderedHtmlItemTest, FormattedWordsInJirasDefaultColourAreReadableInBothModes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        theme.theme->setDark(dark);
        ThemeScope::settle();
        QQuickItem *item = show(QStringLiteral("<p>plain <b><font color=\"#172B4D\">bold</font></b> "
                                               "<span style=\"color: #172b4d;\">tinted</span></p>"));
        ASSERT_NE(item, nullptr);
        QQuickItem *text = nullptr;
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
        const QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // Walks the runs of the first block, which is enough as the HTML is one paragraph. A run
        // is found by containing the word, because neighbouring text of the same format may be
        // joined with it.
        const auto inkOf = [&](const QString &word) {
            for (QTextBlock::iterator it = document->begin().begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(word))
                    return it.fragment().charFormat().foreground().color();
            return QColor();
        };
        const QColor plain = inkOf(QStringLiteral("plain"));
        // inkOf gives an invalid colour for a word it does not find, and two invalid colours are
        // equal. Without this check the dark comparison could pass with nothing drawn.
        ASSERT_TRUE(plain.isValid());
        // The two words bring the same colour in different ways, one by a font tag in upper-case
        // digits, the other by a style in lower case. Both have to be recognised.
        for (const QString &word : {QStringLiteral("bold"), QStringLiteral("tinted")}) {
            if (dark)
                EXPECT_EQ(inkOf(word), plain) << word.toStdString();
            else
                EXPECT_EQ(inkOf(word), QColor(0x172b4d)) << word.toStdString();
        }
    }
}

// Code that calls itself once per level could run out of stack here, so parsing, cleaning and
// drawing must all cope with this depth. Each list is closed again, so the depth does not come
// from missing end tags.
TEST_F(RenderedHtmlItemTest, AListThirtyTwoThousandLevelsDeepIsDrawn)
{
    // 32,000 stars of wiki markup fit in Jira's text limit and render as one list per star.
    QString html;
    for (int level = 0; level < 32'000; ++level)
        html += QStringLiteral("<ul><li>");
    html += QStringLiteral("deepest item");
    for (int level = 0; level < 32'000; ++level)
        html += QStringLiteral("</li></ul>");
    QQuickItem *item = show(html);
    ASSERT_NE(item, nullptr);
    QQuickItem *text = nullptr;
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (text = testing_support::itemNamed(item, QStringLiteral("renderedHtml"))) != nullptr; }));
    EXPECT_TRUE(text->property("text").toString().contains(QStringLiteral("deepest item")));
}

} // namespace
