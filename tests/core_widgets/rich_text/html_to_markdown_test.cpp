/*
 * Checks how Jira's HTML bodies are turned into text that can be drawn: as Markdown by
 * htmlToMarkdown, and as a list of typed pieces by renderedPieces. Both run from tables, where one
 * row holds an input and its exact expected output, and caseName turns the row's label into the
 * name of its own test. A third, plain test pins which addresses isSafeHtmlAddress accepts and
 * refuses. The tests share no state, so rows can be added or reordered freely as long as their
 * labels stay distinct.
 */
#include "core_widgets/rich_text/html_to_markdown.h"
#include "core_widgets/rich_text/rendered_html.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores, so
// each other character becomes an underscore: "line breaks inside a paragraph" gives
// line_breaks_inside_a_paragraph. Labels that differ only in punctuation, such as "a b" and "a-b",
// would collide. It is a template because both case tables use it; a case type only needs a name
// member.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    // The label is a char pointer, which a range-for cannot walk, hence the std::string; the loop
    // keeps that temporary alive until it ends. The cast below matters because isalnum is
    // undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Rows are filled by position, and the three members have the same type, so swapping html and
// markdown would compile and only show up as a failing test.
struct MarkdownCase
{
    const char *name;
    // Entities are decoded on reading, then escaped again only where Markdown would read them:
    // "&lt;b&gt;" in a paragraph comes out as \<b\>, while "a &lt; b" inside pre comes out as a <
    // b within the fence.
    const char *html;
    // Compared in full, so blank lines count: blocks are parted by one empty line and nothing
    // follows the last. The fence must outgrow the backticks it holds, so the text ```x``` is
    // wrapped in four. Table rows are padded to the header's width: the lone cell "short" under
    // two columns becomes "| short |  |".
    const char *markdown;
};

// Bodies as Jira renders them: Data Center's wiki renderer and Cloud's rendered fields.
const MarkdownCase markdownCases[] = {
    {"paragraphs and emphasis", "<p>Hello <b>bold</b> and <em>soft</em>, <del>gone</del> <tt>code</tt></p><p>Second</p>",
     "Hello **bold** and *soft*, ~~gone~~ `code`\n\nSecond"},
    {"line breaks inside a paragraph", "<p>one<br/>\ntwo<br/></p>", "one\\\ntwo"},
    {"markdown characters in text stay text", "<p>*not* [x](y) #1 a|b &lt;b&gt;</p>",
     "\\*not\\* \\[x\\](y) \\#1 a\\|b \\<b\\>"},
    {"headings", "<h1><a name=\"Intro\"></a>Intro</h1><h3>Part</h3>", "# Intro\n\n### Part"},
    {"Data Center code panel",
     "<div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent panelContent\">\n"
     "<pre class=\"code-java\"><span class=\"code-keyword\">int</span> x = 1;\nif (a &lt; b) {}\n</pre>\n</div></div>",
     "```java\nint x = 1;\nif (a < b) {}\n```"},
    {"Cloud preformatted panel",
     "<div class=\"preformatted panel\"><div class=\"preformattedContent panelContent\">\n<pre>a  b\n\n\nc</pre>\n</div></div>",
     "```\na  b\n\n\nc\n```"},
    {"code holding backticks gets a longer fence", "<pre>```x```</pre>", "````\n```x```\n````"},
    {"quote", "<blockquote>\n<p>first</p>\n<p>second</p></blockquote><p>after</p>", "> first\n>\n> second\n\nafter"},
    {"lists, nested and numbered from a start",
     "<ul>\n<li>one\n<ul>\n<li>inner</li>\n</ul>\n</li>\n<li>two</li>\n</ul><ol start=\"3\"><li>c</li><li>d</li></ol>",
     "- one\n  - inner\n- two\n\n3. c\n4. d"},
    {"Data Center table",
     "<div class='table-wrap'>\n<table class='confluenceTable'><tbody>\n<tr>\n<th class='confluenceTh'>Name</th>\n"
     "<th class='confluenceTh'>Value</th>\n</tr>\n<tr>\n<td class='confluenceTd'>a|b</td>\n"
     "<td class='confluenceTd'><b>2</b><br/>lines</td>\n</tr>\n<tr>\n<td class='confluenceTd'>short</td>\n</tr>\n"
     "</tbody></table>\n</div>",
     "| Name | Value |\n| --- | --- |\n| a\\|b | **2** lines |\n| short |  |"},
    {"table without a header row gets an empty one", "<table><tr><td>1</td><td>2</td></tr></table>",
     "|  |  |\n| --- | --- |\n| 1 | 2 |"},
    {"Data Center attachment link with its icon",
     "<p><span class=\"nobr\"><a href=\"/jira/secure/attachment/10001/report.pdf\" title=\"report.pdf attached to DEMO-1\">"
     "report.pdf<sup><img class=\"rendericon\" src=\"/jira/images/icons/link_attachment_7.gif\" height=\"7\" width=\"7\" "
     "align=\"absmiddle\" alt=\"\" border=\"0\"/></sup></a></span></p>",
     "[report.pdf![](/jira/images/icons/link_attachment_7.gif#7x7)](/jira/secure/attachment/10001/report.pdf "
     "\"report.pdf attached to DEMO-1\")"},
    {"Cloud picture and external link",
     "<p><span class=\"image-wrap\" style=\"\"><img src=\"/rest/api/3/attachment/content/10002\" alt=\"shot (1).png\" /></span> "
     "see <a href=\"https://example.org/a b\" class=\"external-link\" rel=\"nofollow\">the docs</a></p>",
     "![shot (1).png](/rest/api/3/attachment/content/10002) see [the docs](https://example.org/a%20b)"},
    {"emoticon", "<p>ok <img class=\"emoticon\" src=\"https://team.atlassian.net/images/icons/emoticons/smile.png\" "
     "alt=\"(smile)\"/></p>",
     "ok ![(smile)](https://team.atlassian.net/images/icons/emoticons/smile.png)"},
    {"scripts and styles are dropped", "<p>a<script>alert(1)</script><style>p{}</style>b</p><iframe src=\"https://x\">x</iframe>",
     "ab"},
    {"javascript and data links keep only their text",
     "<p><a href=\"javascript:alert(1)\">click</a> <a href=\" JavaScript:x\">two</a> <a href=\"data:text/html,x\">three</a></p>",
     "click two three"},
    {"unsafe pictures are dropped", "<p><img src=\"javascript:x\"/><img src=\"file:///etc/passwd\"/>text</p>", "text"},
    {"a link without text gives nothing", "<p><a href=\"https://x.org\"> </a>end</p>", "end"},
    {"rule", "<p>a</p><hr/><p>b</p>", "a\n\n---\n\nb"},
    {"empty", "", ""},
};

// Empty because the cases need no setup; the base class supplies GetParam().
class HtmlToMarkdownTest : public testing::TestWithParam<MarkdownCase>
{
};

TEST_P(HtmlToMarkdownTest, Converts)
{
    // With a std::string on the left, the comparison is by content and not by pointer, and a
    // failure prints readable text.
    EXPECT_EQ(htmlToMarkdown(QString::fromUtf8(GetParam().html)).toStdString(), GetParam().markdown);
}

INSTANTIATE_TEST_SUITE_P(JiraBodies, HtmlToMarkdownTest, testing::ValuesIn(markdownCases),
                         caseName<MarkdownCase>);

TEST(HtmlAddressTest, OnlyWebAndRelativeAddressesAreSafe)
{
    // The scheme is matched without regard to case, and an address with no scheme at all, like
    // attachment/2 or #top, counts as relative. The address is streamed into the message because
    // the whole loop is one test.
    for (const char *safe : {"https://a.org/x", "HTTP://a.org", "/secure/attachment/1/a.png", "attachment/2", "#top"})
        EXPECT_TRUE(isSafeHtmlAddress(QString::fromUtf8(safe))) << safe;
    // Two entries guard against shortcuts: " javascript:x" has a leading space that would defeat a
    // plain prefix check, and "//other.example/x" starts with a slash like a local path but names
    // another host.
    for (const char *unsafe : {"javascript:alert(1)", " javascript:x", "vbscript:x", "data:image/png;base64,AA", "file:///a",
                               "//other.example/x", "ftp://a.org"})
        EXPECT_FALSE(isSafeHtmlAddress(QString::fromUtf8(unsafe))) << unsafe;
}

struct PieceCase
{
    const char *name;
    const char *baseUrl;
    const char *html;
    // Expected pieces in order. Html pieces hold the cleaned markup including its body tag, while
    // Linked and Table pieces hold Markdown. An empty input expects an empty list, not one empty
    // piece.
    QList<RenderedPiece> pieces;
};

const PieceCase pieceCases[] = {
    {"formatted text stays html without scripts or handlers", "https://jira.example",
     "<p onclick=\"steal()\" class=\"x\">Hi <b>there</b><script>x()</script></p>"
     "<blockquote style=\"background:url(https://t.example/p)\">q</blockquote>",
     {{RenderedPiece::Kind::Html,
       "<body><p class=\"x\">Hi <b>there</b></p><blockquote>q</blockquote></body>"}}},
    {"a Data Center code panel stays html with the classes its style picks", "https://dc.example/jira",
     "<div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent panelContent\">"
     "<pre class=\"code-java\"><span class=\"code-keyword\">int</span> x = 1;</pre></div></div>",
     {{RenderedPiece::Kind::Html,
       "<body><div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent panelContent\">"
       "<pre class=\"code-java\">"
       "<span class=\"code-keyword\">int</span> x = 1;</pre></div></div></body>"}}},
    {"a Cloud quote and struck text stay html", "https://team.atlassian.net",
     "<blockquote><p>As said</p></blockquote><p><del>old</del> new</p>",
     {{RenderedPiece::Kind::Html, "<body><blockquote><p>As said</p></blockquote><p><del>old</del> new</p></body>"}}},
    {"a table makes the whole body a table piece", "https://jira.example",
     "<p><a href=\"/browse/A-1\">A-1</a></p><table><tr><th>h</th></tr><tr><td>c</td></tr></table>",
     {{RenderedPiece::Kind::Table, "[A-1](/browse/A-1)\n\n| h |\n| --- |\n| c |"}}},
    {"a site under /jira loads the attachment icon from its root", "https://dc.example/jira",
     "<p><a href=\"/jira/secure/attachment/1/a.txt\">a.txt<img src=\"/jira/images/icons/link_attachment_7.gif\" alt=\"\"/></a></p>",
     {{RenderedPiece::Kind::Linked, "[a.txt![](https://dc.example/jira/images/icons/link_attachment_7.gif)]"
                                    "(/jira/secure/attachment/1/a.txt)"}}},
    {"and the mail icon", "https://dc.example/jira",
     "<p><a href=\"mailto:a@b\">a@b</a><img src=\"/jira/images/icons/mail_small.gif\"/></p>",
     {{RenderedPiece::Kind::Linked, "a@b![](https://dc.example/jira/images/icons/mail_small.gif)"}}},
    {"a site at its root keeps the paths", "https://dc.example",
     "<p><img src=\"/jira/images/icons/mail_small.gif\"/></p>",
     {{RenderedPiece::Kind::Linked, "![](/jira/images/icons/mail_small.gif)"}}},
    {"a javascript link is drawn as html without its address", "https://jira.example",
     "<p><a href=\"javascript:alert(1)\" onmouseover=\"x\">x</a></p>",
     {{RenderedPiece::Kind::Html, "<body><p><a>x</a></p></body>"}}},
    {"styles keep only the properties drawn, with plain values and no escapes", "https://jira.example",
     "<p style=\"background-image:\\75rl(http://other.host/a.png); color: #ff0000\">a</p>"
     "<p style=\"background:u\\rl(http://other.host/b.png)\">b</p>"
     "<p style=\"COLOR: rgb(1, 2, 3); position: fixed; font-weight: bold !important\">c</p>"
     "<p style=\"color: red; list-style-image: url(http://other.host/c.png); font-style: ital\\69 c\">d</p>",
     {{RenderedPiece::Kind::Html, "<body><p style=\"color: #ff0000;\">a</p><p>b</p><p style=\"color: rgb(1, 2, 3);\">c</p>"
                                  "<p style=\"color: red;\">d</p></body>"}}},
    {"empty text has no pieces", "https://jira.example", "", {}},
};

// A second fixture is needed because TestWithParam is tied to one parameter type.
class RenderedPiecesTest : public testing::TestWithParam<PieceCase>
{
};

TEST_P(RenderedPiecesTest, Splits)
{
    // The call takes html before baseUrl, the reverse of their order in PieceCase. Both are
    // QString, so a swap would still compile.
    const QList<RenderedPiece> pieces =
        renderedPieces(QString::fromUtf8(GetParam().html), QString::fromUtf8(GetParam().baseUrl));
    // ASSERT stops the test here on a mismatch; the loop below indexes both lists and would
    // otherwise run past the end of the shorter expected one.
    ASSERT_EQ(pieces.size(), GetParam().pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The cast lets a failure print the kind as a number, followed by the index of the piece.
        EXPECT_EQ(int(pieces[i].kind), int(GetParam().pieces[i].kind)) << i;
        EXPECT_EQ(pieces[i].text.toStdString(), GetParam().pieces[i].text.toStdString()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(JiraBodies, RenderedPiecesTest, testing::ValuesIn(pieceCases),
                         caseName<PieceCase>);

} // namespace
