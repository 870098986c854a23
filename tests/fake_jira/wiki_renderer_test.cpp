/*
 * Checks WikiRenderer against a table of markup and the exact HTML expected for it, then checks
 * the entry point that takes a stored JSON value. siteFor builds the surroundings a render needs:
 * the server flavour, the issue key, a user lookup and an attachment list. The same references go
 * through both flavours, since Data Center and Cloud give different links for mentions and
 * attachments. The comparison is character for character, so line breaks, tabs and attribute order
 * in the expected text count as much as the tags.
 */
#include "support/fake_jira/wiki_renderer.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

using fake_jira::WikiRenderer;

// The user lookup hands out a pointer to this object, so it lives at namespace scope and outlasts
// each Site that refers to it.
const boost::json::object jdoe{{"name", "jdoe"}, {"displayName", "John Doe"}, {"accountId", "5b10"}};

// Only the cloud flag varies between cases. The issue key shows up in the output as well, in the
// "attached to TRL-7" titles of attachment links.
WikiRenderer::Site siteFor(bool cloud)
{
    WikiRenderer::Site site;
    site.cloud = cloud;
    site.issueKey = QStringLiteral("TRL-7");
    // Answers to the user name and to the account id alike, so "[~jdoe]" and "[~accountId:5b10]"
    // both end as John Doe. Any other reference gives null.
    site.user = [](const QString &reference) {
        return reference == u"jdoe" || reference == u"5b10" ? &jdoe : nullptr;
    };
    // The ids matter as much as the names: "[^report.pdf]" is matched by filename and its link is
    // built from the id, giving "10100/10100_report.pdf" on Data Center.
    site.attachments = boost::json::parse(R"([{"id":"10100","filename":"report.pdf"},{"id":"10101","filename":"screen.png"}])")
                           .as_array();
    return site;
}

// One row of the table. The pointers refer to string literals, so rows can be copied or kept
// without any ownership.
struct RenderCase
{
    const char *name;
    bool cloud;
    const char *markup;
    const char *html;
};

// What Jira draws from the markup its editors and this app write.
const RenderCase renderCases[] = {
    {"paragraphs and a forced break", false, "one\ntwo\n\nthree\\\\four", "<p>one<br/>\ntwo</p>\n<p>three<br/>\nfour</p>"},
    {"inline styles", false, "*b* _i_ +u+ -s- {{m}} {*}{color:#de350b}red{color}{*} a-b",
     "<p><b>b</b> <em>i</em> <ins>u</ins> <del>s</del> <tt>m</tt> <b><font color=\"#de350b\">red</font></b> a-b</p>"},
    {"escapes and markup-looking text", false, "\\[ IN PROGRESS ] 2 * 3 & <x>",
     "<p>[ IN PROGRESS ] 2 * 3 &amp; &lt;x&gt;</p>"},
    {"nested lists", false, "* a\n** b\n**# c\n* d",
     "<ul>\n\t<li>a<ul>\n\t<li>b<ol>\n\t<li>c</li>\n</ol>\n</li>\n</ul>\n</li>\n\t<li>d</li>\n</ul>"},
    {"heading, rule and quote", false, "h2.Title\n----\n{quote}said{quote}",
     "<h2><a name=\"Title\"></a>Title</h2>\n<hr />\n<blockquote>\n<p>said</p>\n</blockquote>"},
    {"code and noformat", false, "{code:sql}SELECT *\nFROM t\n{code}\n{noformat}*raw*{noformat}",
     "<div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent panelContent\">\n"
     "<pre class=\"code-sql\">SELECT *\nFROM t</pre>\n</div></div>\n"
     "<div class=\"preformatted panel\" style=\"border-width: 1px;\"><div class=\"preformattedContent panelContent\">\n"
     "<pre>*raw*</pre>\n</div></div>"},
    {"panel with a title and a colour", false, "{panel:title=Note|bgColor=#deebff}\nRead *this*\n{panel}",
     "<div class=\"panel\" style=\"background-color: #deebff;border-width: 1px;\"><div class=\"panelHeader\" "
     "style=\"border-bottom-width: 1px;\"><b>Note</b></div><div class=\"panelContent\" style=\"background-color: #deebff;\">\n"
     "<p>Read <b>this</b></p>\n</div></div>"},
    {"table", false, "|| A || B ||\n| [x|https://e.example] | 1\\\\2 |",
     "<div class='table-wrap'>\n<table class='confluenceTable'><tbody>\n<tr>\n<th class='confluenceTh'>A</th>\n"
     "<th class='confluenceTh'>B</th>\n</tr>\n<tr>\n<td class='confluenceTd'><a href=\"https://e.example\" "
     "class=\"external-link\" rel=\"nofollow\">x</a></td>\n<td class='confluenceTd'>1<br/>\n2</td>\n</tr>\n"
     "</tbody></table>\n</div>"},
    {"Data Center mention, attachment, pictures and emoticon", false, "[~jdoe] [^report.pdf] !screen.png|thumbnail! !screen.png! :)",
     "<p><a href=\"{baseUrl}/secure/ViewProfile.jspa?name=jdoe\" class=\"user-hover\" rel=\"jdoe\">John Doe</a> "
     "<span class=\"nobr\"><a href=\"{baseUrl}/secure/attachment/10100/10100_report.pdf\" title=\"report.pdf attached to "
     "TRL-7\">report.pdf<sup><img class=\"rendericon\" src=\"{baseUrl}/images/icons/link_attachment_7.gif\" height=\"7\" "
     "width=\"7\" align=\"absmiddle\" alt=\"\" border=\"0\"/></sup></a></span> <span class=\"image-wrap\" style=\"\"><a "
     "id=\"10101_thumb\" href=\"{baseUrl}/secure/attachment/10101/10101_screen.png\" title=\"screen.png\" "
     "file-preview-type=\"image\" file-preview-id=\"10101\" file-preview-title=\"screen.png\"><img "
     "src=\"{baseUrl}/secure/thumbnail/10101/_thumb_10101.png\" style=\"border: 0px solid black\" /></a></span> "
     "<span class=\"image-wrap\" style=\"\"><img src=\"{baseUrl}/secure/attachment/10101/10101_screen.png\" "
     "style=\"border: 0px solid black\" /></span> <img class=\"emoticon\" src=\"{baseUrl}/images/icons/emoticons/smile.png\" "
     "height=\"16\" width=\"16\" align=\"absmiddle\" alt=\"\" border=\"0\"/></p>"},
    {"Cloud mention and attachment", true, "[~accountId:5b10] [^report.pdf]",
     "<p><a href=\"{baseUrl}/secure/ViewProfile.jspa?accountId=5b10\" class=\"user-hover\" rel=\"5b10\" "
     "data-account-id=\"5b10\">John Doe</a> <span class=\"nobr\"><a href=\"/rest/api/3/attachment/content/10100\" "
     "title=\"report.pdf attached to TRL-7\" data-attachment-name=\"report.pdf\" data-attachment-type=\"file\">"
     "report.pdf</a></span></p>"},
};

// Several cases pin what must not be taken for markup. In "inline styles" the text "-s-" is struck
// through but the hyphen in "a-b" stays, and in the escapes case "2 * 3" keeps its asterisk.
TEST(WikiRenderer, MarkupBecomesTheHtmlJiraDraws)
{
    for (const RenderCase &c : renderCases) {
        // Adds the case name to a failure message; the loop goes on after a mismatch, so one run
        // reports each broken case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WikiRenderer::toHtml(QString::fromUtf8(c.markup), siteFor(c.cloud)).toStdString(), std::string(c.html));
    }
}

TEST(WikiRenderer, AStoredDocumentOfLinesRendersItsMarkup)
{
    // The paragraph's text node still holds raw markup, so render has to treat "*done*" as bold
    // instead of printing the asterisks.
    const boost::json::value stored = boost::json::parse(
        R"({"type":"doc","version":1,"content":[{"type":"paragraph","content":[{"type":"text","text":"*done* now"}]}]})");
    EXPECT_EQ(WikiRenderer::render(stored, siteFor(false)), QStringLiteral("<p><b>done</b> now</p>"));
    // A bare JSON string is accepted as well and goes through the same markup rules.
    EXPECT_EQ(WikiRenderer::render(boost::json::value("_x_"), siteFor(false)), QStringLiteral("<p><em>x</em></p>"));
}

} // namespace
