// A 200 KB description as Jira renders it (lists, tables, code panels, links)
// read into the rich-text editor's document, against a bare gumbo parse of
// the same HTML in the same run. Prints both and their ratio.

#include "core/clock/clock.h"
#include "core_widgets/rich_text/editor_controller.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"

#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Times two readings of one generated HTML text and compares them. `section` gives one numbered
// piece, and `description` joins pieces once and hands the same text to both benchmarks. The
// reporter files each benchmark's time under its function name while the run prints as usual, and
// main looks both up afterwards, so the two name strings there have to match the benchmark
// functions.
constexpr qsizetype kDescriptionBytes = 200 * 1024;

/// One section of a Data Center description; `n` keeps the sections apart.
QString section(int n)
{
    // `arg` puts the number in place of each %1, so section 7 links to TRL-7 and sets attempts to
    // 7. A digit typed right after a %1 would be read as part of a two-digit marker. Line breaks
    // and tabs inside the raw string are part of the measured HTML.
    return QStringLiteral(R"(<h2><a name="Step%1"></a>Step %1</h2>
<p>The <b>login</b> of <a href="https://jira.example/browse/TRL-%1" class="issue-link" data-issue-key="TRL-%1">TRL-%1</a> fails after the <em>password reset</em>; see <a href="https://example.com/docs/%1" class="external-link" rel="nofollow">the guide</a> and ask <a href="https://jira.example/secure/ViewProfile.jspa?name=jdoe" class="user-hover" rel="jdoe">John Doe</a>.</p>

<ul>
	<li>open the <b>settings</b> page</li>
	<li>change the <span style="color:#de350b">password</span>
	<ul>
		<li>wait for the mail of step %1</li>
	</ul>
	</li>
	<li>sign in again</li>
</ul>

<ol>
	<li>reproduced on <em>staging</em></li>
	<li>checked the logs</li>
</ol>

<div class="code panel" style="border-width: 1px;"><div class="codeContent panelContent">
<pre class="code-java"><span class="code-keyword">int</span> attempts = %1;
<span class="code-keyword">return</span> session.login(user, <span class="code-quote">"secret"</span>);</pre>
</div></div>

<div class='table-wrap'>
<table class='confluenceTable'><tbody>
<tr>
<th class='confluenceTh'>Browser</th>
<th class='confluenceTh'>Result</th>
<th class='confluenceTh'>Build</th>
</tr>
<tr>
<td class='confluenceTd'>Firefox</td>
<td class='confluenceTd'>fails</td>
<td class='confluenceTd'>%1</td>
</tr>
<tr>
<td class='confluenceTd'>Chrome</td>
<td class='confluenceTd'>works</td>
<td class='confluenceTd'>%1</td>
</tr>
</tbody></table>
</div>

<blockquote><p>Seen by the support team on build %1.</p></blockquote>
)")
        .arg(n);
}

const QString &description()
{
    // Whole sections are added until the UTF-8 size reaches 204,800 bytes, so the text ends up at
    // that size or up to one section over it, never cut inside a tag. The static makes this run
    // once, and the reference returned stays valid for later callers.
    static const QString html = [] {
        QString made;
        for (int n = 1; made.toUtf8().size() < kDescriptionBytes; ++n)
            made += section(n);
        return made;
    }();
    return html;
}

void BM_BareGumboParse(benchmark::State &state)
{
    // Converted before the loop, so the encoding is not timed. The buffer must also outlive each
    // parse, because gumbo's tree points into the text it was given.
    const QByteArray html = description().toUtf8();
    for (auto _ : state) {
        GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), std::size_t(html.size()));
        benchmark::DoNotOptimize(output->root);
        // Freeing the tree is inside the timed loop, and it takes the same options as the parse
        // because they hold the deallocator.
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
}
BENCHMARK(BM_BareGumboParse)->Unit(benchmark::kMillisecond);

void BM_ReadIntoEditor(benchmark::State &state)
{
    const QString &html = description();
    const HtmlSite site{false, QStringLiteral("https://jira.example")};
    SystemClock clock;
    EditorController editor;
    // Conversion to a delta and loading it into the editor are timed together; the site, clock and
    // editor are made once, outside the loop.
    for (auto _ : state) {
        editor.setDocument(HtmlToDeltaConverter::htmlToDelta(html, site, clock));
        benchmark::DoNotOptimize(editor.documentLength());
    }
    // Guards against a quick time that comes from reading next to nothing: 200 KB of sections must
    // leave a document of at least 1000.
    if (editor.documentLength() < 1000)
        state.SkipWithError("the description was not read");
}
BENCHMARK(BM_ReadIntoEditor)->Unit(benchmark::kMillisecond);

/// Prints as usual and remembers each run's time per iteration, for the ratio at the end.
class EditorRatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the single runs come first and overwrite each other, then the mean
        // replaces them; other aggregates, such as the median or deviation, are passed over. The
        // adjusted time is in the benchmark's own unit, so both registrations must stay in
        // milliseconds for the final line to be right.
        for (const Run &run : runs)
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "mean")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Takes the benchmark flags out of argv before Qt sees the arguments.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    // The reader's notes on each pass would drown the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("trelliq.richtext.*=false"));
    // This first call also builds the text, so neither benchmark pays for it.
    std::printf("rendered description: %lld bytes\n", static_cast<long long>(description().toUtf8().size()));
    EditorRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.times["BM_BareGumboParse"];
    const double editor = reporter.times["BM_ReadIntoEditor"];
    // Looking up a name that never ran, for instance one left out by a filter, yields 0, and then
    // no ratio is printed.
    if (bare > 0 && editor > 0)
        std::printf("bare gumbo parse %.2f ms, editor document %.2f ms, editor / bare-parse %.2fx\n", bare, editor,
                    editor / bare);
    benchmark::Shutdown();
    return 0;
}
