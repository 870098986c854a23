// Placing a board's issues into its columns on the UI thread: 1,000 issues over boards of 10, 100
// and 1,000 columns of three statuses each, the issues spread over every status. The time should
// follow the columns plus the issues, not their product.
#include "screens/board_screen/board_rules/board_rules.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <string>

namespace {

using namespace model;

constexpr int kIssues = 1000;
constexpr int kStatusesPerColumn = 3;

QList<BoardColumn> boardOf(int columns)
{
    QList<BoardColumn> board;
    for (int c = 0; c < columns; ++c) {
        BoardColumn column;
        column.name = QStringLiteral("Column %1").arg(c);
        for (int s = 0; s < kStatusesPerColumn; ++s)
            column.statuses.append(
                Status::fromJson(boost::json::parse(R"({"id":")" + std::to_string(c * kStatusesPerColumn + s) + R"("})")));
        board.append(column);
    }
    return board;
}

QList<IssuePtr> issuesOver(int statuses)
{
    QList<IssuePtr> issues;
    for (int i = 0; i < kIssues; ++i)
        issues.append(Issue::fromJson(boost::json::parse(R"({"id":")" + std::to_string(10000 + i) + R"(","key":"TRL-)"
                                                         + std::to_string(i) + R"(","fields":{"status":{"id":")"
                                                         + std::to_string(i % statuses) + R"("}}})")));
    return issues;
}

void BM_PlaceIssues(benchmark::State &state)
{
    const int columns = int(state.range(0));
    const QList<BoardColumn> board = boardOf(columns);
    const QList<IssuePtr> issues = issuesOver(columns * kStatusesPerColumn);
    const QHash<qint64, IssuePtr> colours = board_rules::byId(issues);
    for (auto _ : state) {
        QList<BoardColumn> placed = board_rules::placeIssues(board, issues, &colours);
        benchmark::DoNotOptimize(placed);
    }
    state.SetItemsProcessed(qint64(state.iterations()) * kIssues);
}
BENCHMARK(BM_PlaceIssues)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
