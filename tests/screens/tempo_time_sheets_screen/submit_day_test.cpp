// One day's worklogs of the week to submit, on the fake site and the fake Tempo Cloud:
// given by the overview on Server, loaded with their issues on Cloud.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/submit/submit_day_worklogs_controller.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"

using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

class SubmitDayTest : public TempoSite
{
protected:
    void SetUp() override
    {
        TempoSite::SetUp();
        navigator.registerScreen(tempo_screens::logTime, QUrl(QStringLiteral("qrc:/log.qml")));
        navigator.registerScreen(tempo_screens::planTime, QUrl(QStringLiteral("qrc:/plan.qml")));
    }
    // The day and the worklogs are set before start(), so the page has its input when it begins.
    // Left out, the worklogs are an invalid QVariant, which is not the same as an empty list: the
    // first goes with a load, the second means a day that was handed over with nothing in it.
    std::unique_ptr<SubmitDayWorklogsController> openDay(const QString &day, const QVariant &worklogs = {})
    {
        auto page = std::make_unique<SubmitDayWorklogsController>(*services);
        page->setDay(day);
        page->setWorklogsInput(worklogs);
        page->start();
        return page;
    }
    QVariantMap card(const SubmitDayWorklogsController &page, int index) const { return page.cards().at(index).toMap(); }
    // These are the arguments of the topmost entry, so they must be read after a push and before
    // the next pop; last() also needs at least one entry.
    QVariantMap arguments() const { return navigator.entries().last().arguments; }
};

TEST_P(SubmitDayTest, CloudLoadsTheDayWithItsIssues)
{
    if (!cloud())
        GTEST_SKIP() << "Server hands the day over";
    auto page = openDay(QStringLiteral("2024-03-11"));
    // This is read before the first wait, while the load has only been started; the list can be
    // expected only after waiting.
    EXPECT_EQ(page->face(), QStringLiteral("loading"));
    ASSERT_TRUE(waitUntil([&] { return page->face() == QLatin1String("list"); }));
    ASSERT_EQ(page->cards().size(), 2);
    EXPECT_EQ(card(*page, 0).value("title").toString(), QStringLiteral("Login fails when the password contains an ampersand"));
    EXPECT_EQ(card(*page, 0).value("cardKey").toString(), QStringLiteral("TRL-1"));
    EXPECT_EQ(card(*page, 0).value("time").toString(), QStringLiteral("1h 30m"));
    // The end of the range is the start plus the logged time: 9:00 AM and 1h 30m give 10:30 AM.
    EXPECT_EQ(card(*page, 0).value("range").toString(), QStringLiteral("9:00 AM - 10:30 AM"));
    EXPECT_TRUE(card(*page, 0).value("iconUrl").toString().contains(QLatin1String("xsmall")));
    EXPECT_EQ(card(*page, 1).value("description").toString(), QStringLiteral("Reproduce the time-out"));

    auto empty = openDay(QStringLiteral("2024-03-16"));
    ASSERT_TRUE(waitUntil([&] { return empty->face() == QLatin1String("empty"); }));
    // The failure is limited to one answer, so the first reload ends as "unavailable" and the
    // second gets the usual answer. An empty day is used, which shows that "empty" and
    // "unavailable" stay two different faces.
    tempo->api().addFault("GET", QStringLiteral("/4/worklogs/user/{accountId}"),
                          Fault::answer(FakeResponse::json("{}", 500)).times(1));
    empty->reload();
    ASSERT_TRUE(waitUntil([&] { return empty->face() == QLatin1String("unavailable"); }));
    empty->reload();
    ASSERT_TRUE(waitUntil([&] { return empty->face() == QLatin1String("empty"); })) << "a reload after a failure";
}

TEST_P(SubmitDayTest, ServerShowsTheGivenWorklogsAtOnce)
{
    if (cloud())
        GTEST_SKIP() << "Cloud loads the day itself";
    // The count is taken before the page exists, so a request sent while it is built or started
    // would raise it and break the comparison below.
    const int before = int(jira->requests().size());
    // Zero seconds is the edge case here: the time text stays empty, and the range still appears
    // with its end equal to its start, 9:00 AM - 9:00 AM.
    const QVariantList given{QVariantMap{{"tempoWorklogId", 21001},
                                         {"timeSpentSeconds", 0},
                                         {"comment", "Notes"},
                                         {"started", "2024-03-11T09:00:00.000"},
                                         {"issue", QVariantMap{{"key", "TEMPO-1"}, {"summary", "Release notes"}}}}};
    auto page = openDay(QStringLiteral("2024-03-11"), given);
    EXPECT_EQ(page->face(), QStringLiteral("list"));
    EXPECT_EQ(int(jira->requests().size()), before) << "no request";
    EXPECT_EQ(card(*page, 0).value("title").toString(), QStringLiteral("Release notes"));
    EXPECT_EQ(card(*page, 0).value("time").toString(), QString()) << "nothing logged reads as nothing";
    EXPECT_EQ(card(*page, 0).value("range").toString(), QStringLiteral("9:00 AM - 9:00 AM"));
    // An empty list counts as given worklogs, so the page is "empty" at once and needs no wait.
    auto none = openDay(QStringLiteral("2024-03-16"), QVariantList{});
    EXPECT_EQ(none->face(), QStringLiteral("empty"));
}

TEST_P(SubmitDayTest, TheFormsOpenForTheDay)
{
    // On Cloud the invalid value makes the page load the day; on Server one row with nothing but
    // its id is enough for a list and a card to tap.
    auto page = openDay(QStringLiteral("2024-03-11"),
                        cloud() ? QVariant() : QVariant(QVariantList{QVariantMap{{"tempoWorklogId", 21001}}}));
    ASSERT_TRUE(waitUntil([&] { return page->face() == QLatin1String("list"); }));
    page->tapCard(0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime);
    EXPECT_TRUE(arguments().contains(QStringLiteral("worklog")));
    // The count is taken while the log form is still open, so a growth after the pop can only come
    // from the page loading its day again. Cloud worklogs are asked of the Tempo fake, Server ones
    // of the Jira fake.
    const int before = int((cloud() ? tempo->requests() : jira->requests()).size());
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return int((cloud() ? tempo->requests() : jira->requests()).size()) > before; }))
        << "the day loads again";
    page->logTime();
    // The two forms take the day under different names, "date" for logging and "day" for planning,
    // in the same ISO text.
    EXPECT_EQ(arguments().value(QStringLiteral("date")).toString(), QStringLiteral("2024-03-11"));
    navigator.pop();
    page->planTime();
    ASSERT_EQ(navigator.currentName(), tempo_screens::planTime);
    EXPECT_EQ(arguments().value(QStringLiteral("day")).toString(), QStringLiteral("2024-03-11"));
}

// The tests above run once for each deployment, which is why their bodies branch or skip on
// cloud().
TRELLIQ_BOTH_DEPLOYMENTS(SubmitDayTest);

} // namespace
