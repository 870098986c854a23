// Reading a large search answer into records, against the bare Boost.JSON parse of the same bytes
// and against Node's JSON.parse, the parse an untyped JavaScript client relies on.
#include "model/issue_list.h"
#include "model/json_answer.h"
#include "model/pooled_json.h"

#include "search_answer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

const std::string &searchAnswer()
{
    static const std::string text = bench::searchAnswer(100);
    return text;
}

void BM_BoostJsonParse(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::json::value json = boost::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_BoostJsonParse)->Unit(benchmark::kMillisecond);

// The parse of typed answers: one pool per answer that the values do not count.
void BM_AnswerParse(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::system::error_code error;
        std::shared_ptr<model::JsonAnswer> answer = model::JsonAnswer::parse(text, error);
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_AnswerParse)->Unit(benchmark::kMillisecond);

// What typed requests do: the answer's parse and the records' reading, the records keeping the
// issues' field objects through handles to the answer, and the freeing of both.
void BM_IssueListFromJson(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::system::error_code error;
        std::shared_ptr<model::JsonAnswer> answer = model::JsonAnswer::parse(text, error);
        model::IssueList list = model::IssueList::fromJson(std::move(answer->root()));
        answer.reset();
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_IssueListFromJson)->Unit(benchmark::kMillisecond);

// The same reading from the reference-counted pool of untyped answers (every value counts the
// pool while parsing and freeing), for comparison.
void BM_CountedPoolIssueList(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::system::error_code error;
        model::IssueList list = model::IssueList::fromJson(model::PooledJson::parse(text, error));
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_CountedPoolIssueList)->Unit(benchmark::kMillisecond);

// The untyped peer: JSON.parse of the same bytes and a walk of what a list shows (key, summary,
// status, assignee), timed inside Node after a warm-up so that its start-up is not counted.
constexpr const char *kNodeScript = R"(
const text = require('fs').readFileSync(process.argv[1], 'utf8');
let sink = 0;
const once = () => {
  const answer = JSON.parse(text);
  for (const issue of answer.issues) {
    const f = issue.fields;
    sink += issue.key.length + f.summary.length;
    if (f.status) sink += f.status.name.length;
    if (f.assignee) sink += f.assignee.displayName.length;
  }
};
for (let i = 0; i < 30; ++i) once();
let runs = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (runs < 50 || elapsed < 1000000000n) {
  once();
  ++runs;
  elapsed = process.hrtime.bigint() - start;
}
console.log(`${Number(elapsed) / 1e6 / runs} ${runs} ${sink}`);
)";

/// Node's time per parse and walk in milliseconds, or nothing when Node is not installed.
std::optional<double> nodeParseMs(const std::string &text)
{
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (node.isEmpty())
        return std::nullopt;
    QTemporaryFile file;
    if (!file.open() || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        return std::nullopt;
    QProcess process;
    process.start(node, {QStringLiteral("-e"), QString::fromUtf8(kNodeScript), file.fileName()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "node failed: %s\n", process.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    bool ok = false;
    const double ms = words.value(0).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    std::printf("node %s: JSON.parse + walk %.2f ms (%s runs)\n", process.program().toUtf8().constData(), ms,
                words.value(1).constData());
    return ms;
}

/// Prints as usual and remembers each benchmark's time per iteration, for the ratio at the end: the
/// median when repeated (robust against the other loads of a shared machine), else the one run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("search answer: %zu bytes, 100 issues\n", searchAnswer().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.times["BM_BoostJsonParse"];
    const double bare = reporter.times["BM_AnswerParse"];
    const double records = reporter.times["BM_IssueListFromJson"];
    const double counted = reporter.times["BM_CountedPoolIssueList"];
    if (bare > 0 && records > 0)
        std::printf("bare parse %.2f ms (default allocator %.2f ms), records (parse + IssueList) %.2f ms, "
                    "records / bare-parse %.2fx (target 1.3x)\n",
                    bare, plain, records, records / bare);
    if (records > 0) {
        if (const auto node = nodeParseMs(searchAnswer())) {
            std::printf("records / Node %.2f (target 0.4)\n", records / *node);
            if (counted > 0)
                std::printf("records from a counted pool / Node %.2f\n", counted / *node);
        } else {
            std::printf("records / Node not measured: Node is not installed\n");
        }
    }
    benchmark::Shutdown();
    return 0;
}
