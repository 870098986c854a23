/*
 * Runs rendered Jira comments through the editor's whole path and back: HTML is read into a Delta,
 * the Delta is written as wiki markup, and that markup must match the expected text exactly. The
 * markup is then drawn by a fake Jira renderer, read and written once more, and the second drawing
 * must equal the first. Last, the words of the original page are looked up in the markup, so that
 * dropped content is reported by name. One test walks the whole table, and each row carries its
 * own site because reading, writing and drawing all depend on it.
 */
#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"

#include "support/fake_jira/wiki_renderer.h"
#include "support/manual_clock.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One comment and what must come of it. Rows are filled by position, so a new member belongs at
// the end or every row has to change.
struct RoundTrip
{
    // Used only in failure traces, so unlike a GoogleTest parameter name it may hold any
    // characters.
    const char *name;
    // Decides how the same thing is written: a mention becomes [~jdoe] on Data Center but
    // [~accountId:...] on Cloud. The base URL also fills in the addresses of the redrawn page.
    HtmlSite site;
    /// A comment as Jira renders it.
    const char *html;
    /// The wiki markup the editor sends back for it untouched.
    const char *markup;
    /// Words of the page that the markup names another way (a mention by its id).
    QStringList namedOtherwise;
};

// The raw strings keep the tabs and line breaks Jira puts between tags, so re-indenting them
// changes the input. The blank lines ending each markup are compared too. Some pairs to know when
// adding rows: a pre with class code-java gives {code:java}, one without a class gives {code}, and
// a preformatted panel gives {noformat}. A picture from /secure/thumbnail/ gives
// !screen.png|thumbnail!, one from /secure/attachment/ gives !inline.png!, and the id in front of
// the file name (10102_inline.png) is left out.
const RoundTrip roundTrips[] = {
    {"Data Center comment",
     {false, QStringLiteral("https://jira.example")},
     R"(<p>Hello <b>team</b>, please look at <a href="https://jira.example/browse/TRL-2" class="issue-link" data-issue-key="TRL-2">TRL-2</a> and <a href="https://example.com/docs" class="external-link" rel="nofollow">the docs</a>.</p>

<ul>
	<li>first step</li>
	<li>second <b>step</b>
	<ul>
		<li>nested detail</li>
	</ul>
	</li>
</ul>


<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-java"><span class="code-keyword">int</span> x = 1;
<span class="code-keyword">return</span> x;</pre>
</div></div>

<div class='table-wrap'>
<table class='confluenceTable'><tbody>
<tr>
<th class='confluenceTh'>Name</th>
<th class='confluenceTh'>Value</th>
</tr>
<tr>
<td class='confluenceTd'>a | b</td>
<td class='confluenceTd'>1</td>
</tr>
</tbody></table>
</div>


<p><a href="https://jira.example/secure/ViewProfile.jspa?name=jdoe" class="user-hover" rel="jdoe">John Doe</a> see <span class="nobr"><a href="https://jira.example/secure/attachment/10100/10100_report.pdf" title="report.pdf attached to TRL-7">report.pdf<sup><img class="rendericon" src="https://jira.example/images/icons/link_attachment_7.gif" height="7" width="7" align="absmiddle" alt="" border="0"/></sup></a></span></p>

<p><span class="image-wrap" style=""><a id="10101_thumb" href="https://jira.example/secure/attachment/10101/10101_screen.png" title="screen.png" file-preview-type="image" file-preview-id="10101" file-preview-title="screen.png"><img src="https://jira.example/secure/thumbnail/10101/_thumb_10101.png" style="border: 0px solid black" /></a></span> <span class="image-wrap" style=""><img src="https://jira.example/secure/attachment/10102/10102_inline.png" style="border: 0px solid black" /></span></p>)",
     "Hello {*}{color:#172b4d}team{color}{*}, please look at TRL-2 and [the docs|https://example.com/docs].\n\n"
     "* first step\n"
     "* second {*}{color:#172b4d}step{color}{*}\n"
     "** nested detail\n"
     "\n\n{code:java}int x = 1;\nreturn x;\n{code}\n\n"
     "|| Name || Value ||\n| a \\| b | 1 |\n\n\n"
     "[~jdoe] see [^report.pdf]\n\n"
     "!screen.png|thumbnail! !inline.png!\n\n",
     {QStringLiteral("John"), QStringLiteral("Doe")}},
    {"Cloud comment",
     {true, QStringLiteral("https://team.atlassian.net")},
     R"(<p><b>Status</b> update for <a href="https://team.atlassian.net/browse/TRL-9" class="issue-link" data-issue-key="TRL-9">TRL-9</a>:</p>

<ol>
	<li>reproduced on <em>staging</em></li>
	<li>fix by <a href="https://team.atlassian.net/secure/ViewProfile.jspa?accountId=5b10ac8d82e05b22cc7d4ef5" class="user-hover" rel="5b10ac8d82e05b22cc7d4ef5" data-account-id="5b10ac8d82e05b22cc7d4ef5">Ann Lee</a></li>
</ol>


<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-java">val y = <span class="code-quote">"two"</span></pre>
</div></div>

<div class='table-wrap'>
<table class='confluenceTable'><tbody>
<tr>
<th class='confluenceTh'>Step</th>
<td class='confluenceTd'>done</td>
</tr>
</tbody></table>
</div>


<p>Logs in <a href="/rest/api/3/attachment/content/10013" title="trace.xlsx attached to TRL-9" data-attachment-name="trace.xlsx">trace.xlsx</a>, screenshot <span class="image-wrap" style=""><img src="/rest/api/3/attachment/content/10010" alt="screen.png" data-attachment-name="screen.png" data-attachment-type="file" height="250" width="400" style="border: 0px solid black" /></span> and the memo.aac notes.</p>)",
     "{*}{color:#172b4d}Status{color}{*} update for TRL-9:\n\n"
     "# reproduced on {_}{color:#172b4d}staging{color}{_}\n"
     "# fix by [~accountId:5b10ac8d82e05b22cc7d4ef5]\n"
     "\n\n{code:java}val y = \"two\"\n{code}\n\n"
     "|| Step | done |\n\n\n"
     "Logs in [^trace.xlsx], screenshot !screen.png|thumbnail! and the memo.aac notes.\n\n",
     {QStringLiteral("Ann"), QStringLiteral("Lee")}},

    // What Jira renders for the markup of its own editors, read and written back.
    {"Data Center list, then a paragraph",
     {false, QStringLiteral("https://jira.example")},
     "<ul>\n\t<li>one</li>\n\t<li>two</li>\n</ul>\n\n\n<p><b>bold</b>, italic <em>text</em></p>",
     "* one\n* two\n\n\n{*}{color:#172b4d}bold{color}{*}, italic {_}{color:#172b4d}text{color}{_}\n\n\n", {}},
    {"Data Center two paragraphs, which one line break would join",
     {false, QStringLiteral("https://jira.example")},
     "<p>a</p>\n\n<p>b</p>",
     "a\n\nb\n\n", {}},
    {"Data Center quote of two paragraphs after a list",
     {false, QStringLiteral("https://jira.example")},
     "<ul>\n\t<li>a</li>\n</ul>\n\n\n<blockquote>\n<p>first</p>\n<p>second</p></blockquote>",
     "* a\n\n\n{quote}first\n\nsecond{quote}\n\n", {}},
    {"Data Center quote holding a list",
     {false, QStringLiteral("https://jira.example")},
     "<blockquote>\n<ul>\n\t<li>a</li>\n\t<li>b</li>\n</ul>\n</blockquote>",
     "{quote}\n* a\n* b\n{quote}\n\n\n\n\n", {}},
    {"Data Center code panels of several languages and noformat",
     {false, QStringLiteral("https://jira.example")},
     R"(<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-javascript"><span class="code-keyword">const</span> a = b * c; <span class="code-comment">// _x_</span></pre>
</div></div>
<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-sql"><span class="code-keyword">SELECT</span> * <span class="code-keyword">FROM</span> t;</pre>
</div></div>
<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre>plain {x}</pre>
</div></div>
<div class="preformatted panel" style="border-width: 1px;"><div class="preformattedContent panelContent">
<pre>raw *text* [link]
second line</pre>
</div></div>)",
     "{code:javascript}const a = b * c; // _x_\n{code}\n{code:sql}SELECT * FROM t;\n{code}\n{code}plain {x}\n{code}\n{noformat}raw *text* [link]\nsecond line\n{noformat}\n\n", {}},
    {"Data Center emoticons",
     {false, QStringLiteral("https://jira.example")},
     R"(<p>Done <img class="emoticon" src="https://jira.example/images/icons/emoticons/smile.png" height="16" width="16" align="absmiddle" alt="" border="0"/> and <img class="emoticon" src="https://jira.example/images/icons/emoticons/thumbs_up.png" height="16" width="16" align="absmiddle" alt="" border="0"/> <img class="emoticon" src="https://jira.example/images/icons/emoticons/warning.png" height="16" width="16" align="absmiddle" alt="" border="0"/></p>)",
     "Done :) and (y) (!)\n\n", {}},
    {"Data Center attachments of several types",
     {false, QStringLiteral("https://jira.example")},
     R"(<p><span class="nobr"><a href="https://jira.example/secure/attachment/10200/10200_notes.txt" title="notes.txt attached to TRL-7">notes.txt<sup><img class="rendericon" src="https://jira.example/images/icons/link_attachment_7.gif" height="7" width="7" align="absmiddle" alt="" border="0"/></sup></a></span> <span class="nobr"><a href="https://jira.example/secure/attachment/10201/10201_logs.zip" title="logs.zip attached to TRL-7">logs.zip<sup><img class="rendericon" src="https://jira.example/images/icons/link_attachment_7.gif" height="7" width="7" align="absmiddle" alt="" border="0"/></sup></a></span> <span class="nobr"><a href="https://jira.example/secure/attachment/10202/10202_plan.pdf" title="plan.pdf attached to TRL-7">plan.pdf<sup><img class="rendericon" src="https://jira.example/images/icons/link_attachment_7.gif" height="7" width="7" align="absmiddle" alt="" border="0"/></sup></a></span></p>)",
     "[^notes.txt] [^logs.zip] [^plan.pdf]\n\n", {}},
    {"Data Center status lozenge and markup characters",
     {false, QStringLiteral("https://jira.example")},
     R"(<p>State <span class="aui-lozenge aui-lozenge-current">[ IN PROGRESS ]</span> of a*b_c {x} done!</p>)",
     "State \\[ IN PROGRESS ] of a\\*b\\_c \\{x} done\\!\n\n", {}},
    {"Data Center table with formatting and a forced line break",
     {false, QStringLiteral("https://jira.example")},
     R"(<div class='table-wrap'>
<table class='confluenceTable'><tbody>
<tr>
<th class='confluenceTh'>Who</th>
<th class='confluenceTh'>Notes</th>
</tr>
<tr>
<td class='confluenceTd'><a href="https://jira.example/secure/ViewProfile.jspa?name=jdoe" class="user-hover" rel="jdoe">John Doe</a></td>
<td class='confluenceTd'><b>bold</b> <em>it</em> <a href="https://example.com/docs" class="external-link" rel="nofollow">docs</a><br/>
second line</td>
</tr>
</tbody></table>
</div>)",
     "|| Who || Notes ||\n| [~jdoe] | {*}{color:#172b4d}bold{color}{*} {_}{color:#172b4d}it{color}{_} "
     "[docs|https://example.com/docs]\\\\second line |\n\n\n\n",
     {QStringLiteral("John"), QStringLiteral("Doe")}},
    {"Data Center nested lists, a rule, monospace and a full-size picture",
     {false, QStringLiteral("https://jira.example")},
     R"(<ul>
	<li>a
	<ul>
		<li>b
		<ol>
			<li>c</li>
		</ol>
		</li>
	</ul>
	</li>
	<li>d</li>
</ul>


<hr />
<p>run <tt>make test</tt> then <span class="image-wrap" style=""><img src="https://jira.example/secure/attachment/10102/10102_full.png" style="border: 0px solid black" /></span></p>)",
     "* a\n** b\n**# c\n* d\n\n\n----\n\nrun {{make test}} then !full.png!\n\n", {}},
    {"Cloud list, then a paragraph, a code panel and emoticons",
     {true, QStringLiteral("https://team.atlassian.net")},
     R"(<ol>
	<li>one</li>
	<li>two</li>
</ol>


<p><b>Note</b>, see <span class="nobr"><a href="/rest/api/3/attachment/content/10020" title="plan.pdf attached to TRL-9" data-attachment-name="plan.pdf">plan.pdf</a></span> <img class="emoticon" src="/images/icons/emoticons/smile.png" height="16" width="16" align="absmiddle" alt="" border="0"/></p>

<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-sql"><span class="code-keyword">SELECT</span> * <span class="code-keyword">FROM</span> issues;</pre>
</div></div>)",
     "# one\n# two\n\n\n{*}{color:#172b4d}Note{color}{*}, see [^plan.pdf] :)\n\n{code:sql}SELECT * FROM issues;\n{code}\n\n", {}},
};

// The checks are all EXPECT, so one failing row hides neither its own later checks nor the rows
// after it.
TEST(JiraRoundTrip, RenderedCommentsComeBackAsTheirMarkupWithEveryWord)
{
    // The converter takes its time from the clock it is given; a hand-set one keeps the results
    // independent of when the test runs.
    const ManualClock clock(1700000000000);
    for (const RoundTrip &trip : roundTrips) {
        // Adds the row's name to each failure until the end of this iteration, which the messages
        // below rely on to tell rows apart.
        SCOPED_TRACE(trip.name);
        const QString html = QString::fromUtf8(trip.html);
        const Delta document = HtmlToDeltaConverter::htmlToDelta(html, trip.site, clock);
        // The writer works from the Delta's JSON, the form in which the document is handed over,
        // and returns wiki markup such as {quote} and "|| Name ||". It has to be built with the
        // same Cloud flag the page was read with, or mentions would be written for the wrong kind
        // of site.
        const QString markup = CommentToolbarTypeCommonFunctions(trip.site.isCloud).convertJsonToMarkdown(
            document.toJson());
        // Exact to the last line break. This pins the wording of the markup, while the redraw
        // below pins its meaning.
        EXPECT_EQ(markup.toStdString(), std::string(trip.markup));

        // Jira draws that markup as a page that, read and written again, Jira draws the same way:
        // editing the comment again changes nothing.
        fake_jira::WikiRenderer::Site drawn;
        drawn.cloud = trip.site.isCloud;
        // One key serves all rows, even those whose page speaks of TRL-9, because drawn pages are
        // only compared with each other and never with the row's html.
        drawn.issueKey = QStringLiteral("TRL-7");
        // Both drawings go through this one function, so they can differ only by their markup.
        const auto draw = [&](const QString &wiki) {
            // The renderer leaves {baseUrl} in its addresses; without the replacement the reader
            // would not recognise the links as belonging to the row's site. QString::replace
            // returns a reference to the temporary page, and the lambda's deduced return type
            // copies it into a QString, so it must not be changed to return a reference.
            return fake_jira::WikiRenderer::toHtml(wiki, drawn).replace(QLatin1String("{baseUrl}"), trip.site.baseUrl);
        };
        // Drawn from the markup just produced, not from the expected text, so the second pass
        // tests what the editor would really send.
        const QString drawnPage = draw(markup);
        // The second pass repeats the first with the same flag, site and clock; only the page
        // differs.
        const QString rewritten = CommentToolbarTypeCommonFunctions(trip.site.isCloud).convertJsonToMarkdown(
            HtmlToDeltaConverter::htmlToDelta(drawnPage, trip.site, clock).toJson());
        // The pages are compared instead of the two markups, since different markup may draw
        // alike, for instance when only the number of trailing blank lines changes. The rewritten
        // markup is printed because the pages alone do not show what caused a difference.
        EXPECT_EQ(draw(rewritten).toStdString(), drawnPage.toStdString()) << rewritten.toStdString();

        // Parsed again from the original page, separately from the converter, so that a word the
        // converter drops is still found here.
        const HtmlDocument page(html);
        // Splits on runs of anything but word characters and hyphens, so TRL-2 stays whole while
        // report.pdf becomes report and pdf. Skipping empty parts matters because an empty word
        // would be found in any markup. Only ASCII letters count as word characters without the
        // Unicode option, so an accented letter parts a word in two, and both halves are looked
        // up.
        const QStringList words = HtmlDocument::textOf(page.body())
                                      .split(QRegularExpression(QStringLiteral("[^\\w\\-]+")), Qt::SkipEmptyParts);
        // Text read from the page keeps its characters, escaped where markup would read them.
        const QString unescaped = QString(markup).remove(QRegularExpression(QStringLiteral(R"(\\(?=[\[{*_!|^~]))")));
        // The unescaping above makes the lookup fair: the page's a*b_c splits into a and b_c, the
        // markup holds a\*b\_c, and only without its backslashes does it contain b_c. The pattern
        // looks ahead, so just the backslash goes and the character after it stays. The double
        // backslash of a forced line break is left alone, as neither is followed by a listed
        // character. The removal works on a copy because QString::remove edits in place.
        for (const QString &word : words) {
            // Matches whole list entries, so John and Doe are skipped where the markup says
            // [~jdoe], but a longer word containing one of them is still checked.
            if (!trip.namedOtherwise.contains(word)) {
                // A case-sensitive substring search: it proves that the word is present, not how
                // often or where. Order and count are left to the exact comparison above.
                EXPECT_TRUE(unescaped.contains(word)) << "lost: " << word.toStdString();
            }
        }
    }
}

} // namespace
