/*
 * Feeds HTML to capHtmlNesting and compares the bytes that come back, then parses hostile nesting
 * through HtmlDocument and measures the resulting tree. The first tests look at the cut alone:
 * input within the bound must return unchanged, input past it must lose tags but no text. The
 * later ones go through HtmlDocument, which has to hold its tree near kMaxDepth without being
 * handed a bound. Inputs are built by repeated() and tree heights taken by treeDepth(); both loop
 * instead of recursing, so tens of thousands of levels cost the helpers no call stack.
 */
#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_nesting_cap.h"

#include <gumbo.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Gumbo's work grows with the depth of its open elements, so the tags of a
// document are cut to the depth bound before it parses: Jira's HTML below the
// bound goes to the parser as it is, hostile nesting comes out no deeper than
// the bound with all of its text.
namespace {

// The copies are joined with nothing between them: "<div>x" twice gives "<div>x<div>x". An empty
// piece gives an empty string, which is how cases without closing tags share one expression with
// the others.
QString repeated(const QString &piece, int times)
{
    QString out;
    // Sized once for the whole result: 32,000 copies of the nine characters "<ul><li>L" take
    // 288,000 characters.
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

/// The depth of the deepest node under the document's root, counted with a stack of its own.
int treeDepth(const GumboNode *root)
{
    int deepest = 0;
    // The root counts as 0 and its children as 1. A recursive walk would need one call per level,
    // on a tree whose depth is the very thing under test.
    std::vector<std::pair<const GumboNode *, int>> stack{{root, 0}};
    while (!stack.empty()) {
        // The pair is copied, not bound by reference, because pop_back() ends the stored one
        // before node and depth are used.
        const auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        // The node's payload is a union, so v.element may be read only for elements and templates.
        // Text and comments have already counted towards the depth above and have no children to
        // visit; a root of another type gives 0.
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboVector &children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            stack.emplace_back(static_cast<const GumboNode *>(children.data[i]), depth + 1);
    }
    return deepest;
}

// Most cases with 3 * bound repeats would be cut if a level were counted where the HTML leaves
// none open: at void tags, at tags inside a script, or at items, paragraphs and cells that the
// next one closes without a closing tag.
TEST(HtmlNestingCap, HtmlBelowTheBoundGoesToTheParserAsItIs)
{
    // Cases scale with the constant, so they still sit at the edge when it changes: bound divs
    // reach it exactly, and bound / 2 pairs of ul and li reach it without passing it.
    const int bound = HtmlDocument::kMaxDepth;
    const struct Case
    {
        const char *name;
        QString html;
    } cases[] = {
        {"a Data Center comment with a mention, an attachment and a code panel",
         QStringLiteral("<p>Hi <a href=\"https://jira.example/secure/ViewProfile.jspa?name=bob\" class=\"user-hover\" "
                        "rel=\"bob\">Bob</a>, see <span class=\"nobr\"><a href=\"https://jira.example/secure/attachment/"
                        "10100/log.txt\" title=\"log.txt attached to ABC-1\">log.txt<sup><img class=\"rendericon\" "
                        "src=\"/images/icons/link_attachment_7.gif\" height=\"7\" width=\"7\" align=\"absmiddle\" "
                        "alt=\"\" border=\"0\"/></sup></a></span></p>\n<div class=\"code panel\" style=\"border-width: 1px;\">"
                        "<div class=\"codeContent panelContent\">\n<pre class=\"code-java\"><span class=\"code-keyword\">if"
                        "</span> (a &gt; b &amp;&amp; c &lt; d) {}</pre>\n</div></div>")},
        {"a table with header cells and a nested list",
         QStringLiteral("<div class='table-wrap'><table class='confluenceTable'><tbody><tr><th class='confluenceTh'>Key"
                        "</th><th class='confluenceTh'>Value</th></tr><tr><td class='confluenceTd'><ul><li>one<ul><li>two"
                        "<ol><li><b>three</b></li></ol></li></ul></li></ul></td><td class='confluenceTd'>4</td></tr>"
                        "</tbody></table></div>")},
        {"a Cloud description with a picture, a quote and a checkbox",
         QStringLiteral("<p><span class=\"image-wrap\"><img src=\"/rest/api/3/attachment/content/10001\" "
                        "alt=\"screen.png\" data-attachment-name=\"screen.png\" height=\"200\"></span></p><blockquote><p>"
                        "quoted <em>text</em> &amp; <font color=\"#ff0000\">red</font></p></blockquote><ul "
                        "class=\"alternate\"><li><input type=\"checkbox\" checked> done</li></ul>")},
        {"comments, a script and attribute values holding tags",
         QStringLiteral("<!-- <ul><ul> --><p title=\"<div><div>\" data-x='<ul>'>a</p><script>var s = '<ul><ul><ul>';"
                        "</SCRIPT><style>p > b { }</style><textarea><div><div></textarea>")
             + repeated(QStringLiteral("<script>'<div>'</script>"), 3 * bound)},
        {"lists nested just under the bound",
         repeated(QStringLiteral("<ul><li>deep"), bound / 2) + repeated(QStringLiteral("</li></ul>"), bound / 2)},
        {"divs nested to the bound",
         repeated(QStringLiteral("<div>x"), bound) + repeated(QStringLiteral("</div>"), bound)},
        {"many list items and paragraphs that are never closed",
         QStringLiteral("<ul>") + repeated(QStringLiteral("<li>item<p>para"), 3 * bound) + QStringLiteral("</ul>")
             + repeated(QStringLiteral("<p>text<br>"), 3 * bound)},
        {"a long table without closing tags",
         QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>a<td>b<th>c"), 3 * bound) + QStringLiteral("</table>")
             + QStringLiteral("<dl>") + repeated(QStringLiteral("<dt>t<dd>d"), 3 * bound) + QStringLiteral("</dl>")},
        {"misnested formatting and links",
         repeated(QStringLiteral("<b><i>x</b>y</i><a href=\"#\">z<a href=\"#\">w</a><span><em>s</span></em>"), 3 * bound)},
        {"void elements, self-closing void tags and stray closing tags",
         repeated(QStringLiteral("<br><img src=\"a.png\"/><hr/><input></li></div></span>"), 3 * bound)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray html = c.html.toUtf8();
        // Equality is by bytes, so a tag that was merely rewritten, say in its quotes or letter
        // case, fails as well as one that was dropped.
        EXPECT_EQ(capHtmlNesting(html, bound), html);
    }
}

// Whatever the bound, elements nested to it are kept and the first one past it goes.
TEST(HtmlNestingCap, TheCapStartsJustPastTheBound)
{
    // Small bounds show an error of one level at once, and a bound of 1 covers the case where the
    // second element is already too deep.
    for (int bound = 1; bound <= 4; ++bound) {
        SCOPED_TRACE(bound);
        const QByteArray within = repeated(QStringLiteral("<div>x"), bound).toUtf8();
        EXPECT_EQ(capHtmlNesting(within, bound), within);
        const QByteArray past = repeated(QStringLiteral("<div>x"), bound + 1).toUtf8();
        // With a bound of 2, "<div>x<div>x<div>x" becomes "<div>x<div>xx": the third tag goes and
        // its text moves into the second div.
        EXPECT_EQ(capHtmlNesting(past, bound), within + "x");
    }
}

// Tag names are read as the parser reads them, whatever their case and length, known to the
// rules or not: each opens a level, and its closing tag in any case closes it.
TEST(HtmlNestingCap, NamesOfAnyCaseAndLengthOpenAndCloseTheirLevels)
{
    const int bound = 3;
    const struct Case
    {
        const char *opening;
        const char *closing;
    } cases[] = {
        {"DIV", "div"},
        {"Span", "sPAN"},
        {"x-note", "X-NOTE"},
        {"A-Very-Long-Custom-Element", "a-very-long-custom-ELEMENT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opening);
        const QString open = QStringLiteral("<%1>x").arg(QLatin1String(c.opening));
        const QString close = QStringLiteral("</%1>").arg(QLatin1String(c.closing));
        const QString after = QStringLiteral("<p>after</p>");
        // Five levels are opened against a bound of 3, so two opening and two closing tags must
        // go. If the closing tags of dropped elements stayed, they would close kept ones too
        // early.
        const QByteArray deep = (repeated(open, bound + 2) + repeated(close, bound + 2) + after).toUtf8();
        // The "xx" is the text of the two dropped levels, now standing in the third one.
        const QByteArray kept = (repeated(open, bound) + QStringLiteral("xx") + repeated(close, bound) + after).toUtf8();
        EXPECT_EQ(capHtmlNesting(deep, bound), kept);
        // Closed before the bound, the same elements nest no deeper than one.
        const QByteArray side = repeated(open + close, 3 * bound).toUtf8();
        // Nine elements are opened here, three times the bound, but each is closed before the
        // next, so a count of openings alone would wrongly cut them.
        EXPECT_EQ(capHtmlNesting(side, bound), side);
    }
    // Names that differ only past their shared beginning are told apart.
    const QByteArray twoNames =
        (repeated(QStringLiteral("<a-very-long-custom-element-one>x</a-very-long-custom-element-two>"), bound + 1))
            .toUtf8();
    // Each closing tag names another element, so it closes nothing and the fourth opening passes
    // the bound of 3. Were the names compared by their beginning only, the pairs would match and
    // the input would come back unchanged.
    EXPECT_NE(capHtmlNesting(twoNames, bound), twoNames);
}

// The letter L marks each level and occurs nowhere else in the text, so counting it shows whether
// the text of a dropped element survived.
TEST(HtmlNestingCap, DeepNestingParsesNoDeeperThanTheBoundWithAllItsText)
{
    const int bound = HtmlDocument::kMaxDepth;
    const struct Case
    {
        const char *name;
        QString open;
        QString close;
        // Repeats of the opening piece, not elements: a piece such as "<ul><li>L" opens two
        // elements each time, so 32,000 repeats ask for 64,000.
        int levels;
    } cases[] = {
        // 32,000 stars of a wiki list fit within Jira's longest text.
        {"a list 32,000 levels deep", QStringLiteral("<ul><li>L"), QStringLiteral("</li></ul>"), 32000},
        {"divs that are never closed", QStringLiteral("<div>L"), QString(), 20000},
        {"list items under quotes", QStringLiteral("<li><blockquote>L"), QString(), 10000},
        {"a span closed across a div", QStringLiteral("<span><div>L</span>"), QString(), 10000},
        {"a div closed across a table cell", QStringLiteral("<div><table><tr><td>L</div>"), QString(), 5000},
        {"links around blocks", QStringLiteral("<a href=\"#\"><div>L"), QString(), 10000},
        {"bold closed across a quote", QStringLiteral("<blockquote><b>L</b>"), QString(), 10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString html = repeated(c.open, c.levels) + repeated(c.close, c.levels) + QStringLiteral("<p>after</p>");
        const HtmlDocument document(html);
        // html, body and the parser's own table bodies come on top of the bound.
        EXPECT_LE(treeDepth(document.root()), bound + bound / 2);
        const QString text = HtmlDocument::textOf(document.body());
        EXPECT_EQ(text.count(QLatin1Char('L')), c.levels) << "every level keeps its text";
        EXPECT_TRUE(text.endsWith(QStringLiteral("after")));
    }
}

TEST(HtmlNestingCap, AfterADeepPartTheDocumentIsReadAtItsOwnDepthAgain)
{
    // Each repeat opens a ul and an li, so the input nests twenty times as deep as the bound.
    const int levels = 10 * HtmlDocument::kMaxDepth;
    const QString html = repeated(QStringLiteral("<ul><li>x"), levels) + repeated(QStringLiteral("</li></ul>"), levels)
        + QStringLiteral("<p>after</p>");
    const HtmlDocument document(html);
    const GumboVector &children = document.body()->v.element.children;
    // The paragraph stands beside the list only if the closing tags kept match the openings kept;
    // with one too few it would end up inside the list. Stopping here also guards the read of the
    // second child below.
    ASSERT_EQ(children.length, 2u) << "the list and the paragraph, side by side";
    const auto *paragraph = static_cast<const GumboNode *>(children.data[1]);
    // Must hold before v.element is read, since that part of the union is valid for elements only.
    ASSERT_EQ(paragraph->type, GUMBO_NODE_ELEMENT);
    EXPECT_EQ(paragraph->v.element.tag, GUMBO_TAG_P);
    EXPECT_EQ(HtmlDocument::textOf(paragraph), QStringLiteral("after"));
}

} // namespace
