// Where a typed answer is best read: inline where it arrives, or on a worker and back. Prints the
// hop's round trip, the inline reading of search answers of growing size, and the size at which
// the two cost the same, the figure AnswerParser's inline limit is set from.
#include "network/app_service/answer_parser.h"

#include "model/issue_list.h"

#include "search_answer.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The hop a large body takes in AnswerParser::read, with no work on the worker: a job on the
// shared pool and the resumption on this thread once it is done.
QCoro::Task<int> emptyHop()
{
    QFuture<int> future = QtConcurrent::run([] { return 0; });
    co_return co_await future;
}

// What waiting costs for a coroutine that finishes at once, to take out of the hop's figure.
QCoro::Task<int> noHop()
{
    co_return 0;
}

void BM_Hop(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(emptyHop()));
}
BENCHMARK(BM_Hop)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_NoHop(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(noHop()));
}
BENCHMARK(BM_NoHop)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A search answer of `issues` issues; with `customFields` below zero the issues are lean, with
/// only what a list shows.
struct Shape
{
    int issues;
    int customFields;
};

// From an empty page of about 100 bytes to two full issues of about 35 KB.
const std::vector<Shape> kShapes = {{0, -1}, {1, -1}, {2, -1},   {4, -1},  {8, -1},  {16, -1},
                                    {32, -1}, {1, 0}, {1, 50}, {1, 150}, {2, 150}};

std::string answerOf(Shape shape)
{
    return shape.customFields < 0 ? bench::leanSearchAnswer(shape.issues)
                                  : bench::searchAnswer(shape.issues, shape.customFields);
}

void BM_ReadInline(benchmark::State &state)
{
    const QByteArray body = QByteArray::fromStdString(answerOf(kShapes[std::size_t(state.range(0))]));
    // The reading of a typed request: decoded into an answer, read, the answer released.
    const std::function<model::IssueList(boost::json::value &&)> reader = [](boost::json::value &&json) {
        return model::IssueList::fromJson(std::move(json));
    };
    for (auto _ : state) {
        model::IssueList list = AnswerParser::decodeAndRead(body, reader);
        benchmark::DoNotOptimize(list);
    }
    state.counters["bytes"] = double(body.size());
}
BENCHMARK(BM_ReadInline)->DenseRange(0, int(kShapes.size()) - 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Prints as usual and remembers each run's time per iteration and the size of its answer.
class TimesReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;
    std::map<std::string, std::size_t> bodySizes;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            times[name] = run.GetAdjustedRealTime();
            if (const auto bytes = run.counters.find("bytes"); bytes != run.counters.end())
                bodySizes[name] = std::size_t(bytes->second.value);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double hop = reporter.times["BM_Hop"] - reporter.times["BM_NoHop"];
    std::printf("hop to a worker and back: %.1f us; current inline limit %lld bytes\n", hop,
                static_cast<long long>(AnswerParser::kInlineLimit));
    std::size_t breakEven = 0;
    std::vector<std::pair<std::size_t, std::string>> bySize;
    for (const auto &[name, size] : reporter.bodySizes)
        bySize.emplace_back(size, name);
    std::sort(bySize.begin(), bySize.end());
    for (const auto &[size, name] : bySize) {
        const double read = reporter.times[name];
        std::printf("  %6zu bytes: inline read %.1f us (%s than the hop)\n", size, read, read <= hop ? "cheaper" : "dearer");
        if (read <= hop)
            breakEven = size;
    }
    std::printf("largest answer read inline sooner than the hop: %zu bytes\n", breakEven);
    benchmark::Shutdown();
    return 0;
}
