// The Tempo week's board offscreen against the fake Data Center site holding this week's 500
// worklogs on 60 issues and 40 plans. Time: from the board's start (its first request) to the
// first frame that draws its loaded columns, against the bare Boost.JSON parse of the same
// worklogs and plans plus an empty week's board to its first frame, medians of alternating
// rounds in the same run. Smoothness: with a spinner turning over the board, the longest gap
// between frames while a held card is dragged across the columns (the row scrolling sideways
// near its edge) and dropped, against the idle board's median frame interval.

#include "board_drag_bench.h"

#include "screens/tempo_time_sheets_screen/board_view/tempo_timesheets_board_controller.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "support/fake_jira/tempo_routes.h"

#include <QGuiApplication>

#include <boost/json.hpp>

#include <cstdio>
#include <string>

namespace {

using bench::itemNamed;
using bench::median;
using bench::spinUntil;
using fake_jira::TempoStore;

constexpr int kRounds = 5;
constexpr int kWorklogs = 500;
constexpr int kIssues = 60;
constexpr int kPlans = 40;

class TempoBoardBench : public bench::BoardDragBench
{
public:
    TempoBoardBench() : BoardDragBench(40) {}

    TempoStore &store() { return fake_jira::TempoRoutes::installation(site).store; }

    /// The week of today holds the worklogs and plans; the seed's own are left out.
    void fillWeek()
    {
        const QDate today = QDate::currentDate();
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        const QString worker = store().worklogs().isEmpty() ? QString() : store().worklogs().first().worker;
        store().worklogs().clear();
        store().plans().clear();
        for (int i = 0; i < kWorklogs; ++i) {
            const int issue = i % kIssues;
            store().worklogs().append({store().nextId(), QStringLiteral("TEMPO-%1").arg(issue + 1), 10001 + issue,
                                       QStringLiteral("Tempo issue %1").arg(issue + 1), monday.addDays(i % 7),
                                       QStringLiteral("08:00:00"), 600, 600, QStringLiteral("Entry %1").arg(i + 1), worker});
        }
        for (int i = 0; i < kPlans; ++i) {
            const QDate start = monday.addDays(i % 7 - 2);
            store().plans().append({store().nextId(), QStringLiteral("ISSUE"), QStringLiteral("TEMPO-%1").arg(1 + i % kIssues),
                                    10001 + i % kIssues, QStringLiteral("Plan %1").arg(i), start, start.addDays(i % 4),
                                    QStringLiteral("09:00:00"), 1800, QStringLiteral("Planned work"), worker});
        }
        m_full = {store().worklogs(), store().plans()};
    }

    void setFull(bool full)
    {
        store().worklogs() = full ? m_full.first : QList<TempoStore::Worklog>();
        store().plans() = full ? m_full.second : QList<TempoStore::Plan>();
    }

    /// The worklogs and plans as the site serves them.
    std::string answers() const
    {
        boost::json::array worklogs;
        for (const auto &worklog : m_full.first)
            worklogs.push_back(TempoStore::serverWorklog(worklog));
        boost::json::array plans;
        for (const auto &plan : m_full.second)
            plans.push_back(TempoStore::serverPlan(plan, plan.start));
        return boost::json::serialize(worklogs) + '\n' + boost::json::serialize(plans);
    }

    TempoTimesheetsBoardController *controller() const
    {
        return screen ? screen->findChild<TempoTimesheetsBoardController *>() : nullptr;
    }

    /// From the board's start to the first frame after its columns are in; -1 when it fails.
    double openBoard(bool withCards)
    {
        Navigator &navigator = app->navigator();
        const QString name = tempo_screens::boardView;
        const double begin = now();
        if (!show(navigator.screenSource(name), navigator.screenProperties(name, {}))
            || !spinUntil([&] {
                   QQuickItem *column = itemNamed(window.contentItem(), QStringLiteral("tempoBoardCards_0"));
                   return controller() && controller()->status() == QLatin1String("loaded") && column
                          && (!withCards || column->property("count").toInt() > 0);
               }, 30000))
            return -1;
        frames.clear();
        recording = true;
        window.update();
        const bool drawn = spinUntil([&] { return !frames.empty(); }, 10000);
        recording = false;
        return drawn ? frames.front() - begin : -1;
    }

private:
    std::pair<QList<TempoStore::Worklog>, QList<TempoStore::Plan>> m_full;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    TempoBoardBench run;
    if (!run.start())
        return 1;
    run.fillWeek();
    const std::string answers = run.answers();

    std::vector<double> loads;
    std::vector<double> baselines;
    for (int round = 0; round < kRounds; ++round) {
        run.setFull(true);
        const double load = run.openBoard(true);
        run.setFull(false);
        const double empty = run.openBoard(false);
        if (load < 0 || empty < 0)
            return 2;
        QElapsedTimer timer;
        timer.start();
        for (const auto &part : {answers.substr(0, answers.find('\n')), answers.substr(answers.find('\n') + 1)})
            if (boost::json::parse(part).is_null())
                return 3;
        loads.push_back(load);
        baselines.push_back(double(timer.nsecsElapsed()) / 1e6 + empty);
    }
    std::printf("Tempo board, a week of %d worklogs on %d issues and %d plans, start to the first frame of its "
                "columns: %.1f ms; bare parse of the same answers plus an empty week's board: %.1f ms; %.2fx "
                "(medians of %d; target: at most 2)\n",
                kWorklogs, kIssues, kPlans, median(loads), median(baselines), median(loads) / median(baselines), kRounds);

    run.setFull(true);
    if (run.openBoard(true) < 0 || !run.turnSpinner() || !run.settle())
        return 4;
    const double idle = median(run.idleIntervals(2000));
    const double gap = run.dragGap(QStringLiteral("tempoBoardCard"), [&] { return run.controller()->dragging(); });
    if (gap < 0)
        return 5;
    std::printf("dragging a card across the board's columns and dropping it: longest frame gap %.1f ms, %.2f times "
                "the idle median frame interval (%.1f ms; target: at most 2)\n",
                gap, gap / idle, idle);
    return 0;
}
