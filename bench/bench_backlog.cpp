// The backlog screen offscreen against the fake Data Center site: a scrum board's backlog beside
// five sprints (six sections), with a spinner turning over it. The longest gap between frames
// while the backlog's first card is held and dragged across the sections (the frame scrolling
// sideways near its edge), against the idle backlog's median frame interval.

#include "board_drag_bench.h"

#include "core/navigation/navigator.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/board_screens.h"

#include "support/fake_jira/seed_data.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

using bench::itemNamed;
using bench::median;
using bench::spinUntil;

constexpr int kSprints = 5;

class BacklogBench : public bench::BoardDragBench
{
public:
    BacklogBench() : BoardDragBench(300) {}

    BacklogBoardBloc &backlog() { return components->get<BacklogBoardBloc>(); }

    const BacklogBoardLoaded *loaded() { return std::get_if<BacklogBoardLoaded>(&backlog().state()); }

    /// The TRL board's sprints, the seed's two and new future ones, up to kSprints.
    void addSprints()
    {
        auto &sprints = site.seed()->agile.at("sprints").as_array();
        int onBoard = 0;
        for (const auto &sprint : sprints)
            onBoard += sprint.at("originBoardId").as_int64() == 1 ? 1 : 0;
        for (int n = onBoard; n < kSprints; ++n)
            sprints.push_back(boost::json::object{{"id", 900 + n}, {"state", "future"}, {"originBoardId", 1},
                                                  {"name", "Bench sprint " + std::to_string(n)}});
    }

    /// Shows the backlog and waits until every section holds its issues and is drawn.
    bool openBacklog()
    {
        Navigator &navigator = app->navigator();
        const QString name = board_screens::backlogScreen;
        const QVariantMap arguments{{QStringLiteral("boardId"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                                    {QStringLiteral("isPushed"), true}};
        if (!show(navigator.screenSource(name), navigator.screenProperties(name, arguments)))
            return false;
        return spinUntil([&] {
            const BacklogBoardLoaded *state = loaded();
            QQuickItem *cards = itemNamed(window.contentItem(), QStringLiteral("backlogCards_Backlog"));
            return state && !state->isLoadingSprints && !state->isLoading && state->sprints.size() == kSprints + 1
                   && cards && cards->property("count").toInt() > 0 && backlog().runningCount() == 0;
        }, 30000);
    }

    QString firstBacklogCard()
    {
        const BacklogBoardLoaded *state = loaded();
        const auto &issues = state->sprints.constFirst().issues;
        return issues && !issues->isEmpty() ? QStringLiteral("boardCard_") + issues->constFirst()->key.value_or(QString())
                                            : QString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    // The stored board and sprint choices go to a settings file, which needs these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    BacklogBench run;
    run.addSprints();
    if (!run.start())
        return 1;
    if (!run.openBacklog()) {
        std::fprintf(stderr, "the backlog did not load its %d sections\n", kSprints + 1);
        return 2;
    }
    if (!run.turnSpinner() || !run.settle())
        return 3;
    const double idle = median(run.idleIntervals(2000));
    const double gap = run.dragGap(run.firstBacklogCard(), [&] {
        const BacklogBoardLoaded *state = run.loaded();
        return state && state->isDragging;
    });
    if (gap < 0)
        return 4;
    std::printf("dragging a backlog card across %d sections: longest frame gap %.1f ms, %.2f times the idle median "
                "frame interval (%.1f ms; target: at most 2)\n",
                kSprints + 1, gap, gap / idle, idle);
    return 0;
}
