// The active board screen offscreen against the fake Data Center site serving a board of 500
// issues in 6 columns. Time: from the screen's start (its GetBoardData) to the first frame that
// draws the loaded columns, against the bare parse of the board's answers, medians of
// alternating rounds in the same run. Smoothness: with a spinner turning over the board, the
// longest gap between frames while a held card is dragged across the columns (the frame
// scrolling sideways near its edge), against the idle board's median frame interval.

#include "board_answers.h"
#include "board_drag_bench.h"

#include "core/navigation/navigator.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/board_screens.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

using bench::itemNamed;
using bench::median;
using bench::spinUntil;

constexpr int kRounds = 5;

class BoardViewBench : public bench::BoardDragBench
{
public:
    BoardViewBench() : BoardDragBench(300) {}

    BoardScreenBloc &board() { return components->get<BoardScreenBloc>(); }

    bool columnsDrawn()
    {
        const auto *loaded = std::get_if<BoardScreenLoaded>(&board().state());
        QQuickItem *root = window.contentItem();
        QQuickItem *cards = itemNamed(root, QStringLiteral("boardCards_Column 0"));
        return loaded && !loaded->isLoading && loaded->columns.size() == bench::kBoardColumns && cards
               && cards->property("count").toInt() > 0;
    }

    /// From the screen's start to the first frame after its columns are in; -1 when it fails.
    double openBoard()
    {
        Navigator &navigator = app->navigator();
        const QString name = board_screens::boardScreen;
        const QVariantMap arguments{{QStringLiteral("boardId"), 1}, {QStringLiteral("name"), QStringLiteral("Big board")},
                                    {QStringLiteral("type"), QStringLiteral("kanban")}, {QStringLiteral("isPushed"), true}};
        const double begin = now();
        if (!show(navigator.screenSource(name), navigator.screenProperties(name, arguments))
            || !spinUntil([&] { return columnsDrawn(); }, 30000))
            return -1;
        frames.clear();
        recording = true;
        window.update();
        const bool drawn = spinUntil([&] { return !frames.empty(); }, 10000);
        recording = false;
        return drawn ? frames.front() - begin : -1;
    }
};

/// The dragged card's transitions, one into each other column, as the site answers them: while
/// it is dragged every other column shows its drop target, as on a real board.
void serveDraggedCardsTransitions(fake_jira::FakeJira &site)
{
    namespace json = boost::json;
    json::array transitions;
    for (int column = 1; column < bench::kBoardColumns; ++column) {
        const std::string status = std::to_string(100 + column);
        transitions.push_back(json::object{{"id", std::to_string(20 + column)},
                                           {"name", "To status " + status},
                                           {"hasScreen", false},
                                           {"to", json::object{{"id", status}, {"name", "Status " + status}}},
                                           {"fields", json::object{}}});
    }
    const QByteArray answer = bench::boardText(json::object{{"transitions", transitions}});
    site.route("GET", QStringLiteral("/rest/api/2/issue/30000/transitions"),
               [answer](const auto &, const auto &) { return fake_jira::FakeResponse::json(answer); });
    site.route("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/issue/transitions.json"),
               [](const auto &, const auto &) { return fake_jira::FakeResponse::json(QByteArray(R"({"transitions":[]})")); });
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    // The stored board and sprint choices go to a settings file, which needs these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    const bench::BoardAnswers answers;
    BoardViewBench run;
    bench::serveBoard(run.fakeSite(), answers);
    serveDraggedCardsTransitions(run.fakeSite());
    if (!run.start())
        return 1;

    std::vector<double> loads;
    std::vector<double> parses;
    for (int round = 0; round < kRounds; ++round) {
        const double load = run.openBoard();
        if (load < 0)
            return 2;
        loads.push_back(load);
        QElapsedTimer timer;
        timer.start();
        if (answers.bareParse() == 0)
            return 3;
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("board screen, %d issues in %d columns, start to the first frame of its columns: %.1f ms; "
                "bare parse of the same answers: %.2f ms; %.1fx (medians of %d; target: at most 15)\n",
                bench::kBoardIssues, bench::kBoardColumns, median(loads), median(parses), median(loads) / median(parses),
                kRounds);

    if (!run.turnSpinner() || !run.settle())
        return 4;
    const double idle = median(run.idleIntervals(2000));
    const double gap = run.dragGap(QStringLiteral("boardCard_BIG-1"),
                                    [&] { return std::get<BoardScreenLoaded>(run.board().state()).isDragging; });
    if (gap < 0)
        return 5;
    std::printf("dragging a card across the board: longest frame gap %.1f ms, %.2f times the idle median frame "
                "interval (%.1f ms; target: at most 2)\n",
                gap, gap / idle, idle);
    return 0;
}
