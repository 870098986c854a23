/*
 * Turns Markdown source into a tree of views and checks what lies in it: the kinds of the views,
 * their text items, styles, list markers, table cells, links and pictures. The cases go through
 * buildMarkdown, which lays the case's sheet over the fallback of a plain theme, so that sizes and
 * colours are known numbers. A quote, a list or a code block holds its text in child views, so
 * helpers flatten the tree into lists before the checks. Table cells lie apart from the children
 * and are read from the rows directly.
 */
#include "markdown_fixture.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

/// The plain texts of the top-level flows, one per paragraph or heading.
QStringList texts(const QList<MarkdownView> &views)
{
    // A view's own items come first, then those of its children, so the list follows reading
    // order. Cells in a table's `rows` are not visited.
    QStringList list;
    for (const MarkdownView &view : views) {
        for (const MarkdownItem &item : view.items)
            list << item.plain;
        list << texts(view.children);
    }
    return list;
}

// Filters one level only: gaps deeper in a kept view stay. The space between list items is a view
// of its own kind, which would fail a check that the children are list items.
QList<MarkdownView> withoutGaps(const QList<MarkdownView> &views)
{
    QList<MarkdownView> kept;
    for (const MarkdownView &view : views) {
        if (view.kind != MarkdownView::Kind::Gap)
            kept << view;
    }
    return kept;
}

/// The items of every flow, depth first.
QList<MarkdownItem> allItems(const QList<MarkdownView> &views)
{
    QList<MarkdownItem> list;
    for (const MarkdownView &view : views) {
        list << view.items;
        list << allItems(view.children);
    }
    return list;
}

// The side in pixels decides the outcome for the caller: a picture of 4 by 4 is taken by the
// builder, one of 5000 by 5000 is refused.
QString pngDataUri(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save writes to a device that is open for writing. The buffer puts the PNG straight
    // into `bytes`, which must therefore outlive it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

TEST(MarkdownBuilder, WhitespaceOfParagraphsAndQuotes)
{
    struct Case
    {
        const char *name;
        QString markdown;
        QStringList texts;
    };
    // In the nested case the inner quote ends the outer one: `after` and `again` still carry a `>`
    // in the source but are joined by a space, as in a paragraph, and not by the line break that a
    // quote keeps.
    const Case cases[] = {
        {"two lines are one", QStringLiteral("first line\nsecond line"), {"first line second line"}},
        {"a hard break stays", QStringLiteral("one  \ntwo"), {"one\ntwo"}},
        {"a quote keeps its breaks", QStringLiteral("> quoted\n> lines"), {"quoted\nlines"}},
        {"after a nested quote the rest is outside", QStringLiteral("> outer\n>\n> > inner\n>\n> after\n> again"),
         {"outer", "inner", "after again"}},
        {"raw HTML at the top shows nothing", QStringLiteral("<div>\nhidden\n</div>\n\nshown"), {"shown"}},
        {"inline HTML is literal", QStringLiteral("a <b>tag</b> here"), {"a <b>tag</b> here"}},
        {"empty text", QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The empty text has to give an empty list. One empty paragraph would give a list with one
        // empty string and fail.
        EXPECT_EQ(texts(buildMarkdown(c.markdown).views), c.texts);
    }
}

TEST(MarkdownBuilder, AQuoteTakesTheQuoteStyleUnderTheParagraphs)
{
    // The quote style sets no size on purpose of the check below: 14px can then come from nowhere
    // but the paragraph style of the fallback.
    MarkdownStyleSheet sheet;
    MarkdownTextStyle quote;
    quote.italic = true;
    quote.color = QColor(0x75, 0x75, 0x75);
    sheet.blockquote = quote;
    const auto views = buildMarkdown(QStringLiteral("> said"), sheet).views;
    // Stops the test here, because `views[0]` on an empty list would be out of range.
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0].kind, MarkdownView::Kind::Box);
    // The caller's sheet says nothing of the box, so this colour comes from the fallback.
    EXPECT_EQ(views[0].decoration->color, QColor(0xFFBBDEFB));
    const auto items = allItems(views);
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0].content.contains(u"font-style:italic"));
    EXPECT_TRUE(items[0].content.contains(u"font-size:14px")) << "the paragraph's size stays";
}

TEST(MarkdownBuilder, ListMarkers)
{
    struct Case
    {
        const char *name;
        QString markdown;
        QStringList markers;
        // Three states: no value is an item without a checkbox, true a ticked box, false an open
        // one. A task's marker is the empty string, as the box takes its place.
        QList<std::optional<bool>> boxes;
    };
    const Case cases[] = {
        {"ordered from 3", QStringLiteral("3. three\n4. four\n5. five"), {"3.", "4.", "5."}, {{}, {}, {}}},
        {"unordered", QStringLiteral("- one\n- two"), {"•", "•"}, {{}, {}}},
        {"tasks", QStringLiteral("- [x] done\n- [ ] open"), {"", ""}, {true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto views = buildMarkdown(c.markdown).views;
        ASSERT_EQ(views.size(), 1);
        QStringList markers;
        QList<std::optional<bool>> boxes;
        for (const MarkdownView &item : withoutGaps(views[0].children)) {
            EXPECT_EQ(item.kind, MarkdownView::Kind::ListItem);
            EXPECT_EQ(item.width, 28) << "the indent and the bullet's padding";
            markers << item.marker;
            boxes << item.checkbox;
        }
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// `rows` begins with the header, so four body rows make five entries. Index 2 is the second body
// row and index 4 the fourth, which are the two decorated ones.
TEST(MarkdownBuilder, TablesDecorateRowsTwoAndFourAndAlignTheirCells)
{
    const auto views = buildMarkdown(QStringLiteral("| H | Left | Mid |\n|---|:---|:---:|\n| a | b | c |\n| d |  | f |\n"
                                                    "| g | h | i |\n| j | k | l |"))
                           .views;
    ASSERT_EQ(views.size(), 1);
    const MarkdownView &table = views[0];
    ASSERT_EQ(table.kind, MarkdownView::Kind::Table);
    ASSERT_EQ(table.rows.size(), 5);
    QList<bool> decorated;
    for (const auto &row : table.rows)
        decorated << row.decoration.has_value();
    EXPECT_EQ(decorated, QList<bool>({false, false, true, false, true}));
    // The first column is written `---`, without a colon, so its alignment is left to the row:
    // centred in the header, left in the body. The third column's `:---:` is centred in both.
    EXPECT_EQ(table.rows[0].cells[0].align, TextAlignment::Center) << "a header cell without align takes the head's";
    EXPECT_EQ(table.rows[1].cells[0].align, TextAlignment::Left) << "a body cell without align is left";
    EXPECT_EQ(table.rows[1].cells[2].align, TextAlignment::Center);
    ASSERT_EQ(table.rows[2].cells[1].items.size(), 1) << "an empty cell still holds one line";
    EXPECT_EQ(table.rows[2].cells[1].items[0].plain, QString());
    EXPECT_EQ(table.rows[0].cells[1].items[0].plain, QStringLiteral("Left"));
}

TEST(MarkdownBuilder, CodeKeepsItsLinesWithoutTheLastBreak)
{
    const auto views = buildMarkdown(QStringLiteral("```\nint a;\n  int b;\n```")).views;
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0].kind, MarkdownView::Kind::Box);
    const auto items = allItems(views);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].kind, MarkdownItem::Kind::Code);
    // The break before the closing fence is gone, while the break between the lines and the two
    // spaces of indentation stay.
    EXPECT_EQ(items[0].content, QStringLiteral("int a;\n  int b;"));
    EXPECT_TRUE(items[0].css.contains(u"monospace"));
}

TEST(MarkdownBuilder, LinksAndMixedStylesStayOneText)
{
    const auto build = buildMarkdown(QStringLiteral("See [the *docs*](https://x.example/d \"Docs\") and [](https://empty.example) "
                                                    "**now**"));
    // The number in an anchor is an index into `links`, so a link that shows nothing must not take
    // a place in the list.
    ASSERT_EQ(build.links.size(), 1) << "a link without text gives nothing";
    EXPECT_EQ(build.links[0], (MarkdownLink{QStringLiteral("the docs"), QStringLiteral("https://x.example/d"),
                                            QStringLiteral("Docs")}));
    const auto items = allItems(build.views);
    ASSERT_EQ(items.size(), 1);
    // The empty link leaves nothing behind, but the blanks on both sides of it stay: hence two
    // spaces before `now`.
    EXPECT_EQ(items[0].plain, QStringLiteral("See the docs and  now"));
    // The link's text falls into `the ` in the plain style and `docs` in italics, and both pieces
    // point at index 0.
    EXPECT_EQ(items[0].content.count(u"href=\"link:0\""), 2) << "one anchor per differently styled piece of the link";
    EXPECT_FALSE(items[0].content.contains(u"empty.example"));
}

TEST(MarkdownBuilder, PicturesResolveOnTheSiteOnly)
{
    struct Case
    {
        const char *name;
        QString source;
        QString baseUrl;
        std::optional<QString> address;
        std::optional<qreal> width;
    };
    const QString site = QStringLiteral("https://jira.example.com");
    const QString context = QStringLiteral("https://jira.example.com/jira");
    // The two bases differ in the path: with `/jira` in the base, an address that already starts
    // with it does not get it twice, and one without it gains it. The `#300x200` is cut from the
    // address in both cases, but gives the width 300 only for the server-relative one.
    const Case cases[] = {
        {"absolute ignores a size", QStringLiteral("https://img.example/a.png#300x200"), site,
         QStringLiteral("https://img.example/a.png"), std::nullopt},
        {"server-relative on the site", QStringLiteral("/secure/attachment/1/a.png#300x200"), site,
         QStringLiteral("https://jira.example.com/secure/attachment/1/a.png"), 300},
        {"the context path once", QStringLiteral("/jira/secure/attachment/1/a.png"), context,
         QStringLiteral("https://jira.example.com/jira/secure/attachment/1/a.png"), std::nullopt},
        {"the context path added", QStringLiteral("/secure/thumbnail/2"), context,
         QStringLiteral("https://jira.example.com/jira/secure/thumbnail/2"), std::nullopt},
        {"a bare name under the base", QStringLiteral("images/icon.png"), context,
         QStringLiteral("https://jira.example.com/jira/images/icon.png"), std::nullopt},
        {"never a local file", QStringLiteral("file:///etc/passwd"), site, std::nullopt, std::nullopt},
        {"never another scheme", QStringLiteral("resource://x.png"), site, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = allItems(buildMarkdown(QStringLiteral("![alt](%1)").arg(c.source), {}, c.baseUrl).views);
        // A refused address leaves no item at all, so the alt text is not shown in its place
        // either.
        if (!c.address) {
            EXPECT_TRUE(items.isEmpty());
            continue;
        }
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].kind, MarkdownItem::Kind::Image);
        EXPECT_EQ(items[0].content, *c.address);
        EXPECT_EQ(items[0].width, c.width);
    }
}

TEST(MarkdownBuilder, DataUrisByTheirTypeUnderACap)
{
    struct Case
    {
        const char *name;
        QString source;
        std::optional<MarkdownItem::Kind> kind;
        QString plain;
    };
    // The type named in the URI chooses the kind of item, and the data must then bear it out: the
    // last case names a picture type, but its data gives no picture and no item.
    const Case cases[] = {
        {"a picture", pngDataUri(4), MarkdownItem::Kind::Image, QString()},
        {"text", QStringLiteral("data:text/plain;base64,") + QString::fromLatin1(QByteArray("hello").toBase64()),
         MarkdownItem::Kind::Text, QStringLiteral("hello")},
        {"another type", QStringLiteral("data:application/pdf;base64,AAAA"), std::nullopt, QString()},
        {"a picture over the side cap", pngDataUri(5000), std::nullopt, QString()},
        {"not a picture", QStringLiteral("data:image/png;base64,AAAA"), std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = allItems(buildMarkdown(QStringLiteral("![x](%1)").arg(c.source)).views);
        if (!c.kind) {
            EXPECT_TRUE(items.isEmpty());
            continue;
        }
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].kind, *c.kind);
        EXPECT_EQ(items[0].plain, c.plain);
    }
}

TEST(MarkdownBuilder, APictureInALinkOpensTheLink)
{
    const auto build = buildMarkdown(QStringLiteral("[![logo](/l.png)](https://x.example)"));
    ASSERT_EQ(build.links.size(), 1);
    // A picture has no text of its own, so the link takes the alt text. The picture item refers to
    // the link by its index, since it has no anchor in its content.
    EXPECT_EQ(build.links[0].text, QStringLiteral("logo"));
    const auto items = allItems(build.views);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].link, 0);
}

} // namespace
