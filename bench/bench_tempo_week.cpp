// A Tempo Cloud week read into its days: the schedule, 500 worklogs and 40 plans as Tempo sends
// them, parsed, read into worklog and plan records and placed on their days, against the bare
// Boost.JSON parse of the same three answers, medians of alternating rounds in the same run.

#include "bench_loop.h"

#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include "support/fake_jira/tempo_store.h"

#include <boost/json.hpp>

#include <QElapsedTimer>
#include <QLocale>

#include <cstdio>
#include <string>

namespace {

using bench::median;

// Totals rather than additions: cloudWeek counts what the store already holds and makes up the
// difference.
constexpr int kWorklogs = 500;
constexpr int kPlans = 40;
// An odd number of rounds has a single middle time: of 41 sorted times, the 21st has 20 on either
// side.
constexpr int kRounds = 41;
// Goes into the answers in cloudWeek and into the shape given to the readers in main, so both
// sides work with the same host.
const QString kHost = QStringLiteral("https://api.tempo.io");

struct Answers
{
    std::string schedule;
    std::string worklogs;
    std::string plans;
};

/// The three answers of one week, in Tempo Cloud's shape.
Answers cloudWeek()
{
    // A fixed date keeps the week's dates independent of the day the bench runs.
    const QDate monday(2024, 3, 11);
    const QString worker = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    fake_jira::TempoStore store(monday, worker);
    store.addWorklogs(kWorklogs - int(store.worklogs().size()));
    for (int i = int(store.plans().size()); i < kPlans; ++i) {
        // Starts run from three days before Monday to three days after it, and a plan lasts one to
        // four days. So i = 35 runs from Friday 8 to Monday 11 March, across the week's edge,
        // while i = 36 begins and ends on Saturday 9 March, before the week.
        const QDate start = monday.addDays(i % 7 - 3);
        store.plans().append({store.nextId(), QStringLiteral("ISSUE"), QStringLiteral("TEMPO-%1").arg(1 + i % 3),
                              10001 + i % 3, QStringLiteral("Plan %1").arg(i), start, start.addDays(i % 4),
                              QStringLiteral("09:00:00"), 1800, QStringLiteral("Planned work"), worker});
    }
    boost::json::array worklogs;
    for (const auto &worklog : store.worklogs())
        worklogs.push_back(fake_jira::TempoStore::cloudWorklog(worklog, kHost));
    boost::json::array plans;
    for (const auto &plan : store.plans())
        plans.push_back(fake_jira::TempoStore::cloudPlan(plan, kHost));
    // The limit equals the count and the offset is 0, so each answer is one complete page. The
    // sizes are read in a statement of their own, before the results are moved away.
    const auto page = [](boost::json::array results) {
        const boost::json::object metadata{{"count", results.size()}, {"offset", 0}, {"limit", results.size()}};
        return boost::json::serialize(boost::json::object{{"metadata", metadata}, {"results", std::move(results)}});
    };
    return {page(store.schedule(monday, monday.addDays(6))), page(std::move(worklogs)), page(std::move(plans))};
}

} // namespace

int main()
{
    const Answers answers = cloudWeek();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const model::TempoShape cloud{true, kHost};
    std::vector<double> reads;
    std::vector<double> parses;
    qint64 logged = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The days come first because both fill calls write into them. The parsed temporaries die
        // at the end of their statements, so freeing them is part of the measured time.
        QList<TempoTimesheetData> days =
            TempoWeek::daysOf(boost::json::parse(answers.schedule), true, english, english);
        logged = TempoWeek::fillWorklogs(days, boost::json::parse(answers.worklogs), cloud);
        TempoWeek::fillPlans(days, boost::json::parse(answers.plans), cloud);
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        // These values live until the round ends, so freeing them falls outside the bare parse
        // time.
        const boost::json::value schedule = boost::json::parse(answers.schedule);
        const boost::json::value worklogs = boost::json::parse(answers.worklogs);
        const boost::json::value plans = boost::json::parse(answers.plans);
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Checked after both timers have been read, so the checks cost neither side anything.
        // Monday to Monday plus 6 gives the 7 days.
        if (days.size() != 7 || !schedule.is_object() || !worklogs.is_object() || !plans.is_object())
            return 2;
    }
    if (logged <= 0)
        return 3;
    // The ratio is taken between the two medians, not round by round. The target is printed for
    // the reader and does not change the exit code.
    std::printf("Tempo Cloud week, %d worklogs and %d plans, read into its days: %.3f ms; bare parse of the same "
                "answers %.3f ms: %.2fx (target: at most 3; medians of %d)\n",
                kWorklogs, kPlans, median(reads), median(parses), median(reads) / median(parses), kRounds);
    return 0;
}
