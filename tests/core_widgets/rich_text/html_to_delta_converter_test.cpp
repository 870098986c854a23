/*
 * Converts HTML to a Delta through HtmlToDeltaConverter and compares the result with expected
 * JSON, one table row per case. The converter takes the site, which decides how mentions, pictures
 * and attachments are read, and a clock, which goes into the ids of tables; both are fixed here so
 * that results repeat. documentJson() removes the one part of a table that cannot be written down
 * beforehand. Separate tests then cover what the JSON comparison cannot show: that a table stays a
 * live object, which characters mark a text as verbatim, which strings pass as hex colours, and
 * what is logged.
 */
#include "core_widgets/rich_text/html_to_delta_converter.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include "support/manual_clock.h"

#include <QLoggingCategory>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

namespace {

// The time the test clock is set to. A table's id must begin with this number and an underscore,
// which ties the id to the clock passed in and not to the system's time. The value needs 64 bits.
constexpr qint64 readAtMs = 1700000000000;

// For this site a mention is named by the name parameter of its profile link, percent-decoded:
// j%C3%B6rg becomes "jörg", and accountId stays empty. A picture's relative src is completed with
// this address. A picture outside an anchor gets thumbnail false, while one inside an attachment's
// anchor has no such attribute and takes its name from the anchor's title.
const HtmlSite dataCenter{false, QStringLiteral("https://jira.example")};
// The flag changes what is expected. A mention carries its accountId and an empty name. The
// picture with neither alt nor attachment name is left out, where Data Center keeps one without a
// name. The attachment name wins over alt: "shot.png", not "screenshot.png". A paragraph holding
// just "memo.AAC" loses its text, but "Listen to memo.aac today" keeps it. A video's relative
// address is completed with the site, while a document's link stays relative.
const HtmlSite cloud{true, QStringLiteral("https://team.atlassian.net")};

/// The document as JSON, each table's id checked against the clock and left out.
boost::json::value documentJson(const Delta &delta)
{
    // A copy to edit; the Delta itself is left as the converter made it.
    boost::json::array out = delta.toJson();
    // Taken by reference, because the id has to be erased from the array that is returned.
    for (boost::json::value &operation : out) {
        // The index operator adds a null member when the key is missing, so an operation without
        // an insert would show up as a null one in the comparison and not stop the loop here.
        boost::json::value &insert = operation.as_object()["insert"];
        // Plain text is a string, and pictures, videos, voice notes and mentions are objects
        // without a "table" key, so they pass through untouched.
        if (!insert.is_object() || !insert.as_object().contains("table"))
            continue;
        // All but the id stays in and is compared. The first row sets the columns: in the case
        // with rows of other lengths the cell "extra" is not kept, and the short third row has
        // "2_0" but no "2_1". A row of header cells gives the columns their names; a single
        // leading header cell makes a header column called "Header" instead, and the other columns
        // are numbered from their position, as in "Column 2".
        boost::json::object &table = insert.as_object()["table"].as_object();
        // Both at() and as_string() throw when the id is missing or not a string, so a table
        // without an id fails the test instead of passing unnoticed. The text is copied out and
        // outlives the erase below.
        const QString id = QString::fromStdString(std::string(table.at("tableId").as_string()));
        // EXPECT and not ASSERT, as the fatal form returns without a value and this function has
        // to return one.
        EXPECT_TRUE(id.startsWith(QString::number(readAtMs) + QLatin1Char('_'))) << id.toStdString();
        // What follows the underscore is not checked, and no expected JSON in the table holds a
        // tableId, so the key must go for the two to be equal.
        table.erase("tableId");
    }
    return out;
}

// One conversion and its outcome. The rows do not depend on each other, so a new one can stand
// anywhere in the table. It holds pointers and a reference and copies nothing, so what it names
// must live as long as the table does, as string literals and the two sites above do.
struct ReaderCase
{
    // Shown by SCOPED_TRACE when a check fails; since all rows run in one test, it is what tells
    // which row broke.
    const char *name;
    // Decides how the same kind of markup is read, so a case about mentions or attachments must
    // name the site whose HTML it imitates.
    const HtmlSite &site;
    // UTF-8 bytes, as in the escaped "j\xc3\xb6rg". Blanks matter: "a \t\n\f  b" contains a line
    // break and shrinks to "a b", while "  a \tb" has none and keeps all its blanks. In a pre
    // element line breaks stay, except one directly after the opening tag, which HTML parsing
    // itself drops.
    const char *html;
    // JSON text that is parsed before comparing, so its layout and the order of keys are free, but
    // the order of operations counts. List and header formats sit on the line break that ends the
    // line: "Sub ", then bold "bold", then "\n" with header 3. Quote and code formats sit on the
    // text itself. A text containing a closing parenthesis followed by a quotation mark would end
    // a plain raw literal, so the case with alert(1) uses the delimiter j.
    const char *expected;
};

// Jira's rendered HTML of description fields and comments, as Cloud and Data Center send it.
const ReaderCase readerCases[] = {
    {"empty text", dataCenter, "", R"([{"insert":"\n"}])"},
    {"text straight in the body", dataCenter, "loose <p>kept</p> more", R"([{"insert":"loose \nkept\n more\n\n"}])"},
    {"unknown elements in the body", dataCenter,
     "<pre>pre text</pre>\n<span>loose</span> <b>words</b>\n<section><p>inner</p></section><hr/>",
     R"([{"insert":"pre text","attributes":{"code":true,"codeBlock":"code"}},{"insert":"\nloose "},
         {"insert":"words","attributes":{"bold":true}},{"insert":"\ninner\n----\n\n"}])"},
    {"blocks inside a block get lines of their own", dataCenter,
     "<div class=\"panel\"><div class=\"panelContent\"><p>one</p><p>two</p><ul><li>item</li></ul></div></div>",
     R"([{"insert":"one\ntwo\nitem"},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"\n\n"}])"},
    {"two paragraphs, parted by an empty line", dataCenter, "<p>Hello</p>\n<p>World</p>",
     R"([{"insert":"Hello\n\nWorld\n\n"}])"},
    {"line break in a paragraph", dataCenter, "<p>line one<br/>\nline two</p>\n<br/>",
     R"([{"insert":"line one\nline two\n\n\n"}])"},
    // A line break of the source is layout: at a text's ends it goes with the blanks around it, inside
    // it stands for one blank with them; blanks without a line break and preformatted text stay.
    {"source line break at a text's start", dataCenter, "<p>\n  lead</p>", R"([{"insert":"lead\n\n"}])"},
    {"source line break at a text's end", dataCenter, "<p>tail  \t\n  </p>", R"([{"insert":"tail\n\n"}])"},
    {"source line breaks inside a text", dataCenter, "<p>a \t\n\f  b\r\nc\nd</p>",
     R"([{"insert":"a b c d\n\n"}])"},
    {"blanks without a line break stay", dataCenter, "<p>  a \tb\n</p>", R"([{"insert":"  a \tb\n\n"}])"},
    {"a text of blanks and line breaks only", dataCenter, "<p> \t\n</p>", R"([{"insert":"\n\n"}])"},
    {"all three in one text", dataCenter, "<p>\t\f\n\r\n x \n\n y\t \n</p><p>x<b>\n bold \n</b>y</p>",
     R"([{"insert":"x y\n\nx"},{"insert":"bold","attributes":{"bold":true}},{"insert":"y\n\n"}])"},
    {"preformatted text keeps its line breaks", dataCenter, "<pre>\n keep \n it</pre>",
     R"([{"insert":" keep \n it","attributes":{"code":true,"codeBlock":"code"}},{"insert":"\n\n"}])"},
    {"inline styles", dataCenter,
     "<p>Plain <b>bold</b> <em>italic</em> <ins>under</ins> <del>gone</del> <strong>strong</strong> <u>u</u></p>",
     R"([{"insert":"Plain "},{"insert":"bold","attributes":{"bold":true}},{"insert":" "},
         {"insert":"italic","attributes":{"italic":true}},{"insert":" "},
         {"insert":"under","attributes":{"underline":true}},{"insert":" "},
         {"insert":"gone","attributes":{"strike":true}},{"insert":" "},
         {"insert":"strong","attributes":{"bold":true}},{"insert":" "},
         {"insert":"u","attributes":{"underline":true}},{"insert":"\n\n"}])"},
    {"styles end with their element", dataCenter, "<p><strong>Bold</strong> rest</p>",
     R"([{"insert":"Bold","attributes":{"bold":true}},{"insert":" rest\n\n"}])"},
    {"styles cover all text inside their element", dataCenter,
     "<p><b>bold <em>both</em> tail<br/>next</b> <span style=\"color: rgb(0, 82, 204);\">a <u>b</u></span></p>",
     R"([{"insert":"bold ","attributes":{"bold":true}},{"insert":"both","attributes":{"bold":true,"italic":true}},
         {"insert":" tail","attributes":{"bold":true}},{"insert":"\n"},{"insert":"next","attributes":{"bold":true}},
         {"insert":" "},{"insert":"a ","attributes":{"color":"#0052cc"}},
         {"insert":"b","attributes":{"color":"#0052cc","underline":true}},{"insert":"\n\n"}])"},
    {"code panel", dataCenter,
     "<div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent panelContent\">\n"
     "<pre class=\"code-java\"><span class=\"code-keyword\">int</span> x = 1;\n"
     "<span class=\"code-keyword\">return</span> x;</pre>\n</div></div>",
     R"([{"insert":"int x = 1;\nreturn x;","attributes":{"code":true,"codeBlock":"code:java"}},{"insert":"\n\n"}])"},
    {"headers", dataCenter, "<h1><a name=\"Title\"></a>Title</h1>\n<h3>Sub <b>bold</b></h3>",
     R"([{"insert":"Title"},{"insert":"\n","attributes":{"header":1}},{"insert":"Sub "},
         {"insert":"bold","attributes":{"bold":true}},{"insert":"\n","attributes":{"header":3}},{"insert":"\n"}])"},
    {"lists and a nested list", dataCenter,
     "<ul>\n\t<li>one\n\t<ul>\n\t\t<li>nested</li>\n\t</ul>\n\t</li>\n\t<li>two</li>\n</ul>\n"
     "<ol>\n\t<li>first</li>\n\t<li>second</li>\n</ol>",
     R"([{"insert":"one"},{"insert":"\n","attributes":{"list":"bullet"}},
         {"insert":"nested"},{"insert":"\n","attributes":{"list":"bullet","indent":1}},
         {"insert":"two"},{"insert":"\n","attributes":{"list":"bullet"}},
         {"insert":"first"},{"insert":"\n","attributes":{"list":"ordered"}},
         {"insert":"second"},{"insert":"\n","attributes":{"list":"ordered"}},{"insert":"\n"}])"},
    {"an empty item and an item going on after its nested list", dataCenter,
     "<ul><li></li><li>a<ul><li>b</li></ul>c</li></ul>",
     R"([{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"a"},{"insert":"\n","attributes":{"list":"bullet"}},
         {"insert":"b"},{"insert":"\n","attributes":{"list":"bullet","indent":1}},
         {"insert":"c"},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"\n"}])"},
    {"links in a list item and a heading", dataCenter,
     "<ul>\n\t<li>see <a href=\"https://example.com\" class=\"external-link\" rel=\"nofollow\">docs</a></li>\n</ul>\n"
     "<h2>By <a href=\"https://jira.example/secure/ViewProfile.jspa?name=jdoe\" class=\"user-hover\">John Doe</a></h2>",
     R"([{"insert":"see "},{"insert":"docs","attributes":{"link":"https://example.com"}},
         {"insert":"\n","attributes":{"list":"bullet"}},{"insert":"By "},
         {"insert":{"assignee":{"name":"jdoe","accountId":"","displayName":"John Doe"}}},
         {"insert":"\n","attributes":{"header":2}},{"insert":"\n"}])"},
    {"checkbox items", dataCenter,
     "<ul><li><input type=\"checkbox\" checked=\"checked\"> done</li><li><input type=\"checkbox\"> todo</li></ul>",
     R"([{"insert":" done"},{"insert":"\n","attributes":{"list":"bullet","checked":true}},
         {"insert":" todo"},{"insert":"\n","attributes":{"list":"bullet","checked":false}},{"insert":"\n"}])"},
    {"quote", dataCenter, "<blockquote><p>quoted</p></blockquote>",
     R"([{"insert":"quoted","attributes":{"blockquote":true}},{"insert":"\n\n"}])"},
    {"colours", dataCenter,
     "<p><span style=\"color: rgb(222, 53, 11);\">red</span> <font color=\"#de350b\">font</font> "
     "<span style=\"background-color: rgb(255, 250, 230);\">hl</span> <font color=\"red\">named</font></p>",
     R"([{"insert":"red","attributes":{"color":"#de350b"}},{"insert":" "},
         {"insert":"font","attributes":{"color":"#de350b"}},{"insert":" "},
         {"insert":"hl","attributes":{"background":"#fffae6"}},{"insert":" named\n\n"}])"},
    {"properties only named like colours", dataCenter,
     "<p><span style=\"x-background-color: none; color: rgb(1, 2, 3);\">c</span>"
     "<span style=\"x-color: none; background-color: rgb(4, 5, 6);\">b</span></p>",
     R"([{"insert":"c","attributes":{"color":"#010203"}},{"insert":"b","attributes":{"background":"#040506"}},
         {"insert":"\n\n"}])"},
    {"character references", dataCenter, "<p>5 &lt; 6 &amp;&amp; caf&eacute; &quot;q&quot; &#8212;&nbsp;x</p>",
     R"([{"insert":"5 < 6 && caf\u00e9 \"q\" \u2014\u00a0x\n\n"}])"},
    {"Data Center attached document", dataCenter,
     "<p><span class=\"nobr\"><a href=\"https://jira.example/secure/attachment/10100/10100_report.pdf\" "
     "title=\"report.pdf attached to TRL-7\">report.pdf<sup><img class=\"rendericon\" "
     "src=\"https://jira.example/images/icons/link_attachment_7.gif\" height=\"7\" width=\"7\" alt=\"\" border=\"0\"/>"
     "</sup></a></span></p>",
     R"([{"insert":"report.pdf","attributes":{"link":"https://jira.example/secure/attachment/10100/10100_report.pdf",
         "file":"report.pdf"}},{"insert":"\n\n"}])"},
    {"Data Center image thumbnail", dataCenter,
     "<p><span class=\"image-wrap\" style=\"\"><a id=\"10101_thumb\" "
     "href=\"https://jira.example/secure/attachment/10101/10101_screen.png\" title=\"screen.png\" "
     "file-preview-type=\"image\" file-preview-id=\"10101\"><img "
     "src=\"https://jira.example/secure/thumbnail/10101/_thumb_10101.png\" style=\"border: 0px solid black\" />"
     "</a></span></p>",
     R"([{"insert":{"image":"https://jira.example/secure/thumbnail/10101/_thumb_10101.png"},
         "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"screen.png"}},{"insert":"\n\n"}])"},
    // A picture outside an anchor is shown at its full size; an emoticon is its wiki form.
    {"Data Center image outside an anchor", dataCenter,
     "<p><span class=\"image-wrap\" style=\"\"><img src=\"https://jira.example/secure/attachment/10103/10103_pic.png\" "
     "style=\"border: 0px solid black\" /></span><img src=\"/secure/attachment/10104/10104_rel.png\" alt=\"rel.png\"/>"
     "<img class=\"emoticon\" src=\"https://jira.example/images/icons/emoticons/smile.png\" alt=\"\"/></p>",
     R"([{"insert":{"image":"https://jira.example/secure/attachment/10103/10103_pic.png"},
          "attributes":{"style":{"width":"200.0","height":"200.0"},"thumbnail":false}},
         {"insert":{"image":"https://jira.example/secure/attachment/10104/10104_rel.png"},
          "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"rel.png","thumbnail":false}},
         {"insert":":)\n\n"}])"},
    {"Data Center video and voice note", dataCenter,
     "<p><span class=\"nobr\"><a href=\"https://jira.example/secure/attachment/10102/10102_demo.MP4\" "
     "title=\"demo.MP4 attached to TRL-7\">demo.MP4<sup><img class=\"rendericon\" "
     "src=\"https://jira.example/images/icons/link_attachment_7.gif\" alt=\"\"/></sup></a></span> "
     "<span class=\"nobr\"><a href=\"https://jira.example/secure/attachment/10104/10104_note.aac\" "
     "title=\"note.aac attached to TRL-7\">note.aac</a></span></p>",
     R"([{"insert":{"video":"https://jira.example/secure/attachment/10102/10102_demo.MP4"},
          "attributes":{"link":"https://jira.example/secure/attachment/10102/10102_demo.MP4","videoData":"demo.MP4"}},
         {"insert":" "},
         {"insert":{"voice":"https://jira.example/secure/attachment/10104/10104_note.aac"},
          "attributes":{"audio":"note.aac"}},{"insert":"\n\n"}])"},
    {"Data Center mention", dataCenter,
     "<p><a href=\"https://jira.example/secure/ViewProfile.jspa?name=j%C3%B6rg\" class=\"user-hover\" "
     "rel=\"j\xc3\xb6rg\">J&ouml;rg O&#39;Brien</a> please look</p>",
     R"([{"insert":{"assignee":{"name":"j\u00f6rg","accountId":"","displayName":"J\u00f6rg O'Brien"}}},
         {"insert":" please look\n\n"}])"},
    {"profile link without parameters", dataCenter,
     "<p><a href=\"https://jira.example/secure/ViewProfile.jspa?\" class=\"user-hover\">Ghost</a></p>",
     R"([{"insert":{"assignee":{"name":"","accountId":"","displayName":"Ghost"}}},{"insert":"\n\n"}])"},
    {"external links and other anchors", dataCenter,
     "<p><a href=\"https://example.com/?a=1&amp;b=2\" class=\"external-link\" rel=\"nofollow\">Tom &amp; Jerry</a> "
     "<a href=\"javascript:alert(1)\" class=\"external-link\">click</a> <a href=\"https://example.com/x\">plain</a> "
     "<a name=\"anchor\">gone <b>kept</b></a></p>",
     R"j([{"insert":"Tom & Jerry","attributes":{"link":"https://example.com/?a=1&b=2"}},{"insert":" "},
         {"insert":"click","attributes":{"link":"javascript:alert(1)"}},{"insert":" plain gone "},
         {"insert":"kept","attributes":{"bold":true}},{"insert":"\n\n"}])j"},
    {"styled content of an external link", dataCenter,
     "<p><b><a href=\"https://example.com\" class=\"external-link\">see <em>this</em></a></b></p>",
     R"([{"insert":"see ","attributes":{"bold":true,"link":"https://example.com"}},
         {"insert":"this","attributes":{"bold":true,"link":"https://example.com","italic":true}},{"insert":"\n\n"}])"},
    {"issue link keeps its key", dataCenter,
     "<p>see <a href=\"https://jira.example/browse/TRL-2\" class=\"issue-link\" data-issue-key=\"TRL-2\">TRL-2</a></p>",
     R"([{"insert":"see TRL-2\n\n"}])"},
    {"Cloud attached image", cloud,
     "<p><span class=\"image-wrap\" style=\"\"><img src=\"/rest/api/3/attachment/content/10010\" alt=\"screenshot.png\" "
     "data-attachment-name=\"shot.png\" data-attachment-type=\"file\" height=\"250\" width=\"400\" "
     "style=\"border: 0px solid black\" /></span></p>",
     R"([{"insert":{"image":"https://team.atlassian.net/rest/api/3/attachment/content/10010"},
         "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"shot.png"}},{"insert":"\n\n"}])"},
    {"Cloud images on the site, nameless and elsewhere", cloud,
     "<p><img src=\"https://team.atlassian.net/secure/attachment/1/a.png\" alt=\"a.png\"/>"
     "<img src=\"/rest/api/3/attachment/content/2\"/><img src=\"https://cdn.example/b.png\" alt=\"b.png\"/></p>",
     R"([{"insert":{"image":"https://team.atlassian.net/secure/attachment/1/a.png"},
          "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"a.png"}},
         {"insert":{"image":"https://cdn.example/b.png"},
          "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"b.png"}},{"insert":"\n\n"}])"},
    {"Cloud video, voice note and document", cloud,
     "<p><a href=\"/rest/api/3/attachment/content/10011\" title=\"clip.mov attached to TRL-7\" "
     "data-attachment-name=\"clip.mov\">clip.mov</a><span>memo.aac</span>"
     "<a href=\"/rest/api/3/attachment/content/10012\" title=\"memo.AAC attached to TRL-7\">memo.AAC</a>"
     "<a href=\"/rest/api/3/attachment/content/10013\" title=\"spec.docx attached to TRL-7\">spec.docx</a></p>",
     R"([{"insert":{"video":"https://team.atlassian.net/rest/api/3/attachment/content/10011"},
          "attributes":{"link":"https://team.atlassian.net/rest/api/3/attachment/content/10011","videoData":"clip.mov"}},
         {"insert":{"voice":"https://team.atlassian.net/rest/api/3/attachment/content/10012"},
          "attributes":{"audio":"memo.AAC"}},
         {"insert":"spec.docx","attributes":{"link":"/rest/api/3/attachment/content/10013","file":"spec.docx"}},
         {"insert":"\n\n"}])"},
    {"Cloud text naming an .aac file", cloud, "<p>Listen to memo.aac today</p><p>memo.AAC</p>",
     R"([{"insert":"Listen to memo.aac today\n\n\n\n"}])"},
    {"Cloud mention", cloud,
     "<p><a href=\"https://team.atlassian.net/secure/ViewProfile.jspa?accountId=5b10ac8d82e05b22cc7d4ef5\" "
     "class=\"user-hover\" rel=\"5b10ac8d82e05b22cc7d4ef5\" data-account-id=\"5b10ac8d82e05b22cc7d4ef5\">Ann Lee</a></p>",
     R"([{"insert":{"assignee":{"name":"","accountId":"5b10ac8d82e05b22cc7d4ef5","displayName":"Ann Lee"}}},
         {"insert":"\n\n"}])"},
    {"Jira table with a header row", dataCenter,
     "<div class='table-wrap'>\n<table class='confluenceTable'><tbody>\n<tr>\n<th class='confluenceTh'>Name</th>\n"
     "<th class='confluenceTh'>Value</th>\n</tr>\n<tr>\n<td class='confluenceTd'>a &amp; b</td>\n"
     "<td class='confluenceTd'>&nbsp;1 </td>\n</tr>\n</tbody></table>\n</div>",
     R"([{"insert":{"table":{
           "columns":[{"name":"Name","index":0,"isHeader":true},{"name":"Value","index":1,"isHeader":true}],
           "rows":[{"index":0,"isHeader":true},{"index":1,"isHeader":false}],
           "cells":{"0_0":{"content":"Name","isHeader":true},"0_1":{"content":"Value","isHeader":true},
                    "1_0":{"content":"a & b","isHeader":false},"1_1":{"content":"1","isHeader":false}},
           "hasHeaderRow":true,"hasHeaderColumn":false}}},{"insert":"\n\n\n"}])"},
    {"table of one row led by a header cell", dataCenter, "<table><tr><th>Key</th><td>v</td></tr></table>",
     R"([{"insert":{"table":{
           "columns":[{"name":"Header","index":0,"isHeader":true},{"name":"Column 2","index":1,"isHeader":false}],
           "rows":[{"index":0,"isHeader":false}],
           "cells":{"0_0":{"content":"Key","isHeader":true},"0_1":{"content":"v","isHeader":false}},
           "hasHeaderRow":false,"hasHeaderColumn":true}}},{"insert":"\n\n"}])"},
    {"table with rows of other lengths", dataCenter,
     "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td><td>extra</td></tr><tr><td>e</td></tr></table>",
     R"([{"insert":{"table":{
           "columns":[{"name":"Column 1","index":0,"isHeader":false},{"name":"Column 2","index":1,"isHeader":false}],
           "rows":[{"index":0,"isHeader":false},{"index":1,"isHeader":false},{"index":2,"isHeader":false}],
           "cells":{"0_0":{"content":"a","isHeader":false},"0_1":{"content":"b","isHeader":false},
                    "1_0":{"content":"c","isHeader":false},"1_1":{"content":"d","isHeader":false},
                    "2_0":{"content":"e","isHeader":false}},
           "hasHeaderRow":false,"hasHeaderColumn":false}}},{"insert":"\n\n"}])"},
    {"table without rows", dataCenter, "<table></table>", R"([{"insert":"\n"}])"},
    {"code panels of other languages, without one and noformat", dataCenter,
     "<div class=\"code panel\"><div class=\"codeContent panelContent\">\n<pre class=\"code-sql\">SELECT *</pre>\n</div></div>"
     "<div class=\"code panel\"><div class=\"codeContent panelContent\">\n<pre>plain</pre>\n</div></div>"
     "<div class=\"preformatted panel\"><div class=\"preformattedContent panelContent\">\n<pre>*raw*</pre>\n</div></div>",
     R"([{"insert":"SELECT *","attributes":{"code":true,"codeBlock":"code:sql"}},{"insert":"\n"},
         {"insert":"plain","attributes":{"code":true,"codeBlock":"code"}},{"insert":"\n"},
         {"insert":"*raw*","attributes":{"code":true,"codeBlock":"noformat"}},{"insert":"\n\n"}])"},
    {"text that looks like markup, monospace and a rule", dataCenter,
     "<p>[ IN PROGRESS ] <tt>make_all</tt> plain</p><hr/>",
     R"([{"insert":"[ IN PROGRESS ] ","attributes":{"verbatim":true}},
         {"insert":"make_all","attributes":{"monospace":true,"verbatim":true}},{"insert":" plain\n----\n\n"}])"},
    {"a rule after loose text starts a line of its own", dataCenter, "<span>x</span><hr/>",
     R"([{"insert":"x\n----\n\n"}])"},
    {"Data Center attachment of any type", dataCenter,
     "<p><a href=\"https://jira.example/secure/attachment/10200/10200_notes.txt\" title=\"notes.txt attached to TRL-7\">"
     "notes.txt</a></p>",
     R"([{"insert":"notes.txt","attributes":{"link":"https://jira.example/secure/attachment/10200/10200_notes.txt",
         "file":"notes.txt"}},{"insert":"\n\n"}])"},
    {"formatted table cells keep their runs", dataCenter,
     "<table><tr><td><b>bold</b> x<br/>y</td><td>plain</td></tr></table>",
     R"([{"insert":{"table":{
           "columns":[{"name":"Column 1","index":0,"isHeader":false},{"name":"Column 2","index":1,"isHeader":false}],
           "rows":[{"index":0,"isHeader":false}],
           "cells":{"0_0":{"content":"bold xy","isHeader":false,
                           "runs":[{"insert":"bold","attributes":{"bold":true}},{"insert":" x\ny"}]},
                    "0_1":{"content":"plain","isHeader":false}},
           "hasHeaderRow":false,"hasHeaderColumn":false}}},{"insert":"\n\n"}])"},
};

// Among the cases, links need the most care. An anchor with class external-link keeps its address
// as a link attribute, while a plain anchor or an issue link leaves just its text. A title such as
// "report.pdf attached to TRL-7" makes the anchor an attachment named "report.pdf". The ending
// then picks the form, in any letter case: "demo.MP4" becomes a video, "memo.AAC" a voice note,
// and "notes.txt" a link with a file name.
TEST(HtmlToDeltaConverter, JiraHtmlReadsIntoTheDocument)
{
    // Set once and never moved, so all tables in all cases carry the same time in their ids.
    const ManualClock clock(readAtMs);
    for (const ReaderCase &c : readerCases) {
        SCOPED_TRACE(c.name);
        // The bytes are decoded as UTF-8, because the mention case has a two-byte letter in its
        // rel attribute.
        const Delta delta = HtmlToDeltaConverter::htmlToDelta(QString::fromUtf8(c.html), c.site, clock);
        // Text is compared run by run, not just as a whole: if one run were split into two with
        // the same attributes, the words would read alike but the arrays would differ. On failure
        // the message shows the document with its table ids still in.
        EXPECT_EQ(documentJson(delta), boost::json::parse(c.expected)) << boost::json::serialize(delta.toJson());
        // Whatever the HTML, the document ends with a line break.
        ASSERT_FALSE(delta.isEmpty());
        // The insert is text or an embed, and get_if gives null for an embed. A document that
        // ended in a picture or a table would therefore fail the next check and not throw.
        const auto *last = std::get_if<QString>(&delta.operations().back().insert);
        // The null test comes first, so endsWith() is not reached without a text. Even empty HTML
        // passes, since it gives the single text "\n".
        EXPECT_TRUE(last && last->endsWith(QLatin1Char('\n')));
    }
}

// The JSON comparison cannot tell a table object from a copy of its data. This test takes the
// embed out of the document, edits a cell through it and looks for the edit in the document's own
// JSON.
TEST(HtmlToDeltaConverter, ATableStaysTheTableEmbedObject)
{
    const ManualClock clock(readAtMs);
    const Delta delta = HtmlToDeltaConverter::htmlToDelta(
        QStringLiteral("<table><tr><th>A</th></tr><tr><td>1</td></tr></table>"), dataCenter, clock);
    // The table and the line breaks after it. It must hold before front() is used below.
    ASSERT_EQ(delta.operations().size(), 2u);
    // The variant holds a shared pointer to the base type, so this shows that the insert is an
    // embed but not yet which one.
    const auto *embed = std::get_if<std::shared_ptr<BlockEmbed>>(&delta.operations().front().insert);
    ASSERT_TRUE(embed);
    // Gives null when the embed is of another type; the ASSERT after it stops the test before the
    // pointer is used.
    const auto table = std::dynamic_pointer_cast<TableBlockEmbed>(*embed);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->type(), QStringLiteral("table"));
    // The document holds the very map, so an edited cell is an edited document.
    (*table->table())["cells"].as_object()["1_0"].as_object()["content"] = "2";
    // Cell keys are row, underscore, column, both from 0 and with the header row counted, so "1_0"
    // is the cell that was read as "1". Finding "2" there proves that toJson() reads the edited
    // map and not a copy taken during conversion.
    EXPECT_EQ(delta.toJson().at(0).at("insert").at("table").at("cells").at("1_0").at("content"), "2");
}

// A text holding any character that wiki markup reads as formatting is kept verbatim; others are not.
TEST(HtmlToDeltaConverter, TextsWithMarkupCharactersAreKeptVerbatim)
{
    const ManualClock clock(readAtMs);
    // The operation is returned by value, since the Delta it comes from ends with the lambda. The
    // texts passed in hold no tags, so the first operation carries the character under test.
    const auto firstRun = [&clock](const QString &text) {
        const Delta delta =
            HtmlToDeltaConverter::htmlToDelta(QStringLiteral("<p>%1</p>").arg(text), dataCenter, clock);
        return delta.operations().front();
    };
    // One character at a time, as in "a[b" or "a*b", so that each has to bring about the mark by
    // itself, with no partner and no blank next to it.
    for (const QChar c : QStringLiteral("[{*_!|^~")) {
        const DeltaOperation run = firstRun(QStringLiteral("a%1b").arg(c));
        EXPECT_TRUE(run.attributes.contains("verbatim")) << QString(c).toStdString();
    }
    // The closing partners of "[" and "{" are here on purpose: "a]b" stays unmarked. A character
    // moved from one list to the other changes which texts get the attribute, so both lists must
    // follow the converter's set.
    for (const QChar c : QStringLiteral("]}#-+?(/")) {
        const DeltaOperation run = firstRun(QStringLiteral("a%1b").arg(c));
        EXPECT_FALSE(run.attributes.contains("verbatim")) << QString(c).toStdString();
    }
}

// The check covers the whole string. It matters for colours given by name: in the colours case the
// font element with "red" yields its text without a colour attribute.
TEST(HtmlToDeltaConverter, HexColoursHaveThreeOrSixDigits)
{
    // Both lengths and both letter cases, also mixed within one value.
    for (const char *yes : {"#fff", "#FFFFFF", "#de350B"})
        EXPECT_TRUE(HtmlToDeltaConverter::isHexColor(QString::fromLatin1(yes))) << yes;
    // Four and seven digits stand just past the two allowed lengths. "#ggg" has the right length
    // but no hex digits, "fff" lacks the sign, and " #fff" shows that blanks are not trimmed.
    for (const char *no : {"", "#", "fff", "#ffff", "#fffffff", "#ggg", "red", " #fff"})
        EXPECT_FALSE(HtmlToDeltaConverter::isHexColor(QString::fromLatin1(no))) << no;
}

// The reader's debug lines, while a test listens.
QStringList readerLines;

// Qt takes a plain function as its message handler, which cannot capture anything, so the lines go
// to the list at namespace scope. Messages that do not match are dropped, not passed on, while
// this handler is installed.
void keepReaderLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the level and the category must match, so a warning of the converter or a debug line
    // from elsewhere does not disturb the count.
    if (type == QtDebugMsg && QLatin1String(context.category) == QLatin1String("trelliq.richtext.html"))
        readerLines << message;
}

// Two documents are converted under one handler: the first has links to report, the second has
// none. Comparing the list after each shows that the lines are gathered per document and not per
// link.
TEST(HtmlToDeltaConverter, LinksWithoutAnAttachmentAreLoggedOncePerDocument)
{
    // Switches the category's debug level on, as a disabled category would send nothing to the
    // handler and the count would be 0.
    QLoggingCategory::setFilterRules(QStringLiteral("trelliq.richtext.html.debug=true"));
    // The list outlives a test run, so lines from an earlier pass, for example when the tests are
    // repeated in one process, must go first.
    readerLines.clear();
    // The handler in place until now is kept, so that it can be put back below.
    const QtMessageHandler previous = qInstallMessageHandler(keepReaderLines);
    const ManualClock clock(readAtMs);
    // Four links, of which c has a title naming it as attached. That leaves a, b and d, the 3
    // expected in the line.
    const QString html = QStringLiteral("<p><a href=\"https://a.example\">a</a> <a href=\"https://b.example\">b</a>"
                                        " <a href=\"/files/c.pdf\" title=\"c.pdf attached\">c</a>"
                                        " <a href=\"https://d.example\">d</a></p>");
    // The Delta is not needed here; the conversion runs for the line it logs.
    HtmlToDeltaConverter::htmlToDelta(html, dataCenter, clock);
    // A copy taken before the second conversion, so the checks on the first document do not see
    // what the second might add.
    const QStringList first = readerLines;
    HtmlToDeltaConverter::htmlToDelta(QStringLiteral("<p>no links</p>"), dataCenter, clock);
    // Handler and rules are put back before the first ASSERT, because a failing one leaves the
    // function at once and would keep the capture running for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // Stops the test unless there is exactly one line, so front() below has something to return.
    // The lines found are joined into the message.
    ASSERT_EQ(first.size(), 1) << first.join(QLatin1Char('|')).toStdString();
    // Just the number is looked for, so the wording of the line may change without breaking the
    // test.
    EXPECT_TRUE(first.front().contains(QLatin1String("3"))) << first.front().toStdString();
    // The list still has the one line of the first document, although the second conversion ran
    // with the handler and the debug level in place.
    EXPECT_EQ(readerLines.size(), 1) << "a document without such links logs nothing";
}

} // namespace
