#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"

#include "support/manual_clock.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct RoundTrip
{
    const char *name;
    HtmlSite site;
    /// A comment as Jira renders it.
    const char *html;
    /// The wiki markup the editor sends back for it untouched.
    const char *markup;
    /// Words of the page that the markup names another way (a mention by its id).
    QStringList namedOtherwise;
};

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
     "* nested detail\n"
     "\n\n{code:java}int x = 1;\nreturn x;\n{code}\n\n"
     "|| Name || Value ||\n| a \\| b | 1 |\n\n\n"
     "[~jdoe] see \n\n[^report.pdf ]\n\n"
     "  !screen.png|thumbnail!   \n!inline.png|thumbnail!\n\n\n",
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
     "Logs in \n\n[^trace.xlsx ]\n, screenshot   !screen.png|thumbnail!   and the memo.aac notes.\n\n",
     {QStringLiteral("Ann"), QStringLiteral("Lee")}},
};

TEST(JiraRoundTrip, RenderedCommentsComeBackAsTheirMarkupWithEveryWord)
{
    const ManualClock clock(1700000000000);
    for (const RoundTrip &trip : roundTrips) {
        SCOPED_TRACE(trip.name);
        const QString html = QString::fromUtf8(trip.html);
        const Delta document = HtmlToDeltaConverter::htmlToDelta(html, trip.site, clock);
        const QString markup = CommentToolbarTypeCommonFunctions(trip.site.isCloud).convertJsonToMarkdown(
            document.toJson());
        EXPECT_EQ(markup.toStdString(), std::string(trip.markup));

        const HtmlDocument page(html);
        const QStringList words = HtmlDocument::textOf(page.body())
                                      .split(QRegularExpression(QStringLiteral("[^\\w\\-]+")), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            if (!trip.namedOtherwise.contains(word)) {
                EXPECT_TRUE(markup.contains(word)) << "lost: " << word.toStdString();
            }
        }
    }
}

} // namespace
