// What the timesheet cards show of worklogs and plans, and the ids a Cloud week
// asks Jira about.
#include "screens/tempo_time_sheets_screen/cards/tempo_card.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// Builds a worklog with fixed ids and a nine o'clock start. No seconds stands for a worklog
// without a time, and without an icon the issue type stays unset instead of holding an empty
// address.
model::TempoWorkLog worklogOf(std::optional<qint64> seconds, const QString &icon = {})
{
    model::TempoWorkLog log;
    log.tempoWorklogId = 7;
    log.timeSpentSeconds = seconds;
    log.started = QStringLiteral("2024-03-11T09:00:00.000");
    model::TempoIssue issue;
    issue.id = 10001;
    issue.key = QStringLiteral("TEMPO-1");
    issue.summary = QStringLiteral("Prepare the release notes");
    if (!icon.isEmpty())
        issue.issueType = boost::json::object{{"iconUrl", icon.toStdString()}};
    log.issue = issue;
    return log;
}

// Name and summary are both filled in for either type, so a card's title shows which of them the
// code chose. A key is set for an issue's plan only. The item's id is 10000 for a project and
// 10003 otherwise, which the id tests rely on.
model::TempoPlanAllocation planOf(const QString &type, double seconds)
{
    model::TempoPlanAllocation plan;
    plan.allocationId = 9;
    plan.planItemType = type;
    plan.plannedSecondsPerDay = seconds;
    plan.start = QStringLiteral("2024-03-14");
    plan.startTime = QStringLiteral("09:00");
    plan.planItem = boost::json::object{{"type", type.toStdString()}, {"id", type == QLatin1String("PROJECT") ? 10000 : 10003}};
    model::TempoPlan info;
    info.name = QStringLiteral("Tempo Demo");
    info.summary = QStringLiteral("Review the timesheet export");
    if (type == QLatin1String("ISSUE"))
        info.key = QStringLiteral("TEMPO-3");
    plan.planItemInfo = info;
    return plan;
}

TEST(TempoCards, AWorklogShowsItsIssueAndItsTime)
{
    // 5400 seconds are 1h 30m. A missing time and a time of zero both read "0h", so a card's time
    // is never blank.
    const QList<std::pair<std::optional<qint64>, QString>> times{
        {5400, QStringLiteral("1h 30m")}, {std::nullopt, QStringLiteral("0h")}, {0, QStringLiteral("0h")}};
    for (const auto &[seconds, text] : times) {
        // The last argument tells whether the card is for Cloud; false means Server.
        const TempoCard card = tempo_cards::cardOf(worklogOf(seconds), QStringLiteral("en_US"), true);
        EXPECT_EQ(card.time, text);
        EXPECT_EQ(card.title, QStringLiteral("Prepare the release notes"));
        EXPECT_EQ(card.key, QStringLiteral("TEMPO-1"));
        EXPECT_EQ(card.kind, TempoCard::Kind::Worklog);
        // The card carries the Tempo worklog id, 7, and not the issue's id, 10001.
        EXPECT_EQ(card.itemId, 7);
    }
}

TEST(TempoCards, APlanShowsItsTimePerDayCutToWholeSeconds)
{
    // A plan's seconds per day are a floating-point number: 1800.9 is cut to 1800, which is 30m.
    EXPECT_EQ(tempo_cards::cardOf(planOf(QStringLiteral("ISSUE"), 1800.9), QStringLiteral("en_US"), true).time,
              QStringLiteral("30m"));
}

TEST(TempoCards, AProjectPlanIsTitledByTheProjectAnIssuePlanByTheIssue)
{
    const TempoCard project = tempo_cards::cardOf(planOf(QStringLiteral("PROJECT"), 3600), QStringLiteral("en_US"), true);
    EXPECT_EQ(project.title, QStringLiteral("Tempo Demo"));
    EXPECT_FALSE(project.issuePlan);
    // Without a key the list card falls back to the name.
    EXPECT_EQ(project.key, QString());
    // The two keys differ on purpose: "key" stays empty for a project, while "listKey" always has
    // something to show in these cases.
    EXPECT_EQ(project.listKey, QStringLiteral("Tempo Demo"));
    const TempoCard issue = tempo_cards::cardOf(planOf(QStringLiteral("ISSUE"), 3600), QStringLiteral("en_US"), true);
    EXPECT_EQ(issue.title, QStringLiteral("Review the timesheet export"));
    EXPECT_EQ(issue.listKey, QStringLiteral("TEMPO-3"));
    EXPECT_TRUE(issue.issuePlan);
    EXPECT_EQ(issue.kind, TempoCard::Kind::Plan);
}

TEST(TempoCards, OnlyServerCardsShowTheirTimeRange)
{
    const TempoCard server = tempo_cards::cardOf(worklogOf(5400), QStringLiteral("en_US"), false);
    // The end is worked out from the start and the time spent: 9:00 plus 5400 seconds is 10:30.
    EXPECT_EQ(server.timeRange, QStringLiteral("9:00 AM - 10:30 AM"));
    EXPECT_EQ(tempo_cards::cardOf(worklogOf(5400), QStringLiteral("en_US"), true).timeRange, QString());
    const TempoCard plan = tempo_cards::cardOf(planOf(QStringLiteral("ISSUE"), 3600), QStringLiteral("en_US"), false);
    // A plan's start comes from its own start time field, as its start date holds no time; 3600
    // seconds later is 10:00.
    EXPECT_EQ(plan.timeRange, QStringLiteral("9:00 AM - 10:00 AM"));
    EXPECT_EQ(tempo_cards::cardOf(planOf(QStringLiteral("ISSUE"), 3600), QStringLiteral("en_US"), true).timeRange,
              QString());
}

TEST(TempoCards, ATypeIconIsShownOnlyWhenTheIssueHasOne)
{
    EXPECT_EQ(tempo_cards::cardOf(worklogOf(60), QStringLiteral("en_US"), true).iconUrl, QString());
    // The test asks just that there is an address, not that it equals the one given.
    EXPECT_FALSE(tempo_cards::cardOf(worklogOf(60, QStringLiteral("https://demo.example.com/task.svg")),
                                     QStringLiteral("en_US"), true)
                     .iconUrl.isEmpty());
    // A plan made by planOf() has no issue type, so its card has no icon either.
    EXPECT_EQ(tempo_cards::cardOf(planOf(QStringLiteral("ISSUE"), 60), QStringLiteral("en_US"), true).iconUrl, QString());
}

TEST(TempoCardModel, ListsWorklogsBeforePlansAndCountsEach)
{
    TempoCardModel model;
    model.setCards(tempo_cards::cardsOf({worklogOf(60), worklogOf(120)}, {planOf(QStringLiteral("ISSUE"), 60)},
                                        QStringLiteral("en_US"), true));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.worklogCount(), 2);
    EXPECT_EQ(model.planCount(), 1);
    // Finds the role's number by its name, as QML would. A misspelt name gives 0, which is
    // Qt::DisplayRole, so it shows up as a wrong value and not as an error.
    const auto role = [&](int row, const char *name) {
        return model.data(model.index(row), model.roleNames().key(name));
    };
    EXPECT_EQ(role(0, "kind").toString(), QStringLiteral("worklog"));
    // Row 1 is the second worklog, of 120 seconds, so the given order is kept within each kind.
    EXPECT_EQ(role(1, "time").toString(), QStringLiteral("2m"));
    EXPECT_EQ(role(2, "kind").toString(), QStringLiteral("plan"));
    EXPECT_EQ(role(2, "cardKey").toString(), QStringLiteral("TEMPO-3"));
    EXPECT_TRUE(role(2, "issuePlan").toBool());
}

TEST(TempoCardModel, AChangedCardIsRedrawnInPlace)
{
    TempoCardModel model;
    model.setCards(tempo_cards::cardsOf({worklogOf(60)}, {}, QStringLiteral("en_US"), true));
    // Counts the two signals apart: a reset makes a view rebuild its rows, while dataChanged
    // leaves them in place.
    int resets = 0;
    int changes = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    // The same worklog id with another time: one row changes and the model must not reset.
    model.setCards(tempo_cards::cardsOf({worklogOf(120)}, {}, QStringLiteral("en_US"), true));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changes, 1);
    // Here the number of cards changes, and the model resets.
    model.setCards({});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(CloudIds, EachIssueAndProjectOnceInDayOrder)
{
    QList<TempoTimesheetData> days(2);
    days[0].issues = {worklogOf(60), worklogOf(60)};
    days[0].plans = {planOf(QStringLiteral("PROJECT"), 60)};
    // A copy with another issue id, so that the second day adds an issue the first didn't have.
    // worklogOf() always sets the issue, so it can be reached through the optional.
    model::TempoWorkLog other = worklogOf(60);
    other.issue->id = 10002;
    days[1].issues = {other};
    days[1].plans = {planOf(QStringLiteral("ISSUE"), 60), planOf(QStringLiteral("PROJECT"), 60)};
    const TempoWeekLoad::CloudIds ids = TempoWeekLoad::cloudIdsOf(days);
    // 10001 is on the first day twice and is listed once. 10002 follows from the second day's
    // worklog and 10003 from its issue plan, so worklogs and plans feed the same list.
    EXPECT_EQ(ids.issues, (QList<qint64>{10001, 10002, 10003}));
    // The project is planned on both days and is still asked about once.
    EXPECT_EQ(ids.projects, (QList<qint64>{10000}));
    EXPECT_EQ(TempoWeekLoad::issueSearchOf(ids.issues), QStringLiteral("issue in (10001,10002,10003)"));
}

TEST(DayTotals, ADayIsTheSumOfItsWorklogs)
{
    QList<TempoTimesheetData> days(2);
    days[0].issues = {worklogOf(60), worklogOf(5400)};
    // A wrong total set beforehand: the recount must replace it and not add to it, giving 60 +
    // 5400 = 5460.
    days[0].timeSpent = 99;
    // A worklog without a time counts as zero seconds.
    days[1].issues = {worklogOf(std::nullopt)};
    TempoWeekLoad::recountDays(days);
    EXPECT_EQ(days[0].timeSpent, 5460);
    EXPECT_EQ(days[1].timeSpent, 0);
    // The week is the sum of its days, 5460 + 0.
    EXPECT_EQ(TempoWeekLoad::loggedSeconds(days), 5460);
}

} // namespace
