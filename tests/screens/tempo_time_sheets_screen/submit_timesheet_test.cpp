// The submission on the fake site and the fake Tempo Cloud: the week's ring and rows,
// the reviewers asked for the period shown, and the form's lookups and submits.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/submit/submit_timesheet_form_controller.h"
#include "screens/tempo_time_sheets_screen/submit/submit_timesheet_view_controller.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"

#include <boost/json.hpp>

using fake_jira::AnswerHold;
using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

class SubmitTimesheetTest : public TempoSite
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the lines below use the fakes, the user, the clock and the
        // navigator. The clock is then put at 9:00 on the third day of the week the fake data
        // belongs to, so two days of that week are past, one is today and four are ahead. The day
        // marks and the starting week depend on this.
        TempoSite::SetUp();
        if (!cloud()) {
            // This key comes back as the user in the Server submission that
            // TheFormSubmitsToTheChosenReviewer compares as text, so the two must be changed
            // together.
            user->key = QStringLiteral("JIRAUSER10000");
            const QDate monday = fake_jira::TempoRoutes::installation(*jira).store.weekStart();
            clock.setNowMs(QDateTime(monday.addDays(2), QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
        } else {
            clock.setNowMs(QDateTime(tempo->store().weekStart().addDays(2), QTime(9, 0), QTimeZone::systemTimeZone())
                               .toMSecsSinceEpoch());
        }
        navigator.registerScreen(tempo_screens::submitForm, QUrl(QStringLiteral("qrc:/form.qml")));
        navigator.registerScreen(tempo_screens::submitDay, QUrl(QStringLiteral("qrc:/day.qml")));
    }

    QDate monday() const
    {
        // The week start is read from the fake's own store, so expected dates follow the data and
        // no test in need of the week's worklogs has to name a date.
        return cloud() ? tempo->store().weekStart() : fake_jira::TempoRoutes::installation(*jira).store.weekStart();
    }
    // Tempo's own routes are answered by the Tempo fake on Cloud and by the Jira fake itself on
    // Server. A fault for such a route has to be added to this host, or the request never meets
    // it.
    fake_jira::FakeJira &tempoHost() { return cloud() ? tempo->api() : *jira; }
    QString reviewersPath() const
    {
        return cloud() ? QStringLiteral("/4/timesheet-approvals/user/{accountId}/reviewers")
                       : QStringLiteral("/rest/tempo-rest/2.0/planning/supervisors");
    }
    QString configurationPath() const
    {
        return cloud() ? QStringLiteral("/4/globalconfiguration") : QStringLiteral("/rest/tempo-core/1/globalconfiguration");
    }
    QList<fake_jira::RecordedRequest> submits() const
    {
        // Submissions are recognised by method and path ending, "/submit" on Cloud and
        // "timesheet-approval" on Server, and kept in the order of the recorded requests, so
        // last() is the newest. Refused submissions are found too, since the filter looks at the
        // request and not at its answer.
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : cloud() ? tempo->requests() : jira->requests())
            if (request.method == "POST"
                && (request.path.endsWith(QLatin1String("/submit")) || request.path.endsWith(QLatin1String("timesheet-approval"))))
                found.append(request);
        return found;
    }
    QVariantMap arguments() const { return navigator.entries().last().arguments; }
    static bool loaded(const SubmitTimesheetViewController &view)
    {
        // The wait's result is returned, not asserted, so that callers can wrap it in ASSERT_TRUE
        // and end their own test when the week doesn't load.
        return waitUntil([&] { return view.status() == QLatin1String("loaded"); });
    }
    std::unique_ptr<SubmitTimesheetFormController> openForm(const QVariantMap &args)
    {
        // The map has the shape of the arguments the overview pushes, so a test can pass those on
        // or write its own. A key that is not in the map becomes an empty list or text; without
        // "approvalPeriod", for example, the form keeps the week. All inputs are set before
        // start(), as the form works out its period from them.
        auto form = std::make_unique<SubmitTimesheetFormController>(*services);
        form->setReviewersInput(args.value(QStringLiteral("reviewers")).toList());
        form->setPeriodStart(args.value(QStringLiteral("periodStart")).toString());
        form->setPeriodEnd(args.value(QStringLiteral("periodEnd")).toString());
        form->setApprovalPeriod(args.value(QStringLiteral("approvalPeriod")).toString());
        form->start();
        return form;
    }
    /// Waits for the toast of this text.
    void expectToast(const QString &expected)
    {
        // The text is polled because the toast comes only after an answer; on a timeout the
        // message prints what was shown instead.
        EXPECT_TRUE(waitUntil([&] { return toasts.text() == expected; }))
            << "shown: " << toasts.text().toStdString() << ", not " << expected.toStdString();
    }
};

TEST_P(SubmitTimesheetTest, TheWeekShowsItsRingAndItsDays)
{
    SubmitTimesheetViewController view(*services);
    view.start();
    EXPECT_EQ(view.status(), QStringLiteral("loading"));
    EXPECT_EQ(events, QList<AnalyticsEventKey>{AnalyticsEventKey::tempoSubmitTimesheet});
    ASSERT_TRUE(loaded(view));
    // 15h 30m are 55800 seconds and 32h are 115200, a share of 0.484375, which is shown as 48 %.
    // The ring's share itself stays unrounded.
    EXPECT_EQ(view.percentText(), QStringLiteral("48 %"));
    EXPECT_EQ(view.loggedLine(), QStringLiteral("15h 30m of 32h logged"));
    EXPECT_EQ(view.loggedText(), QStringLiteral("15h 30m"));
    EXPECT_EQ(view.requiredText(), QStringLiteral("32h"));
    EXPECT_NEAR(view.share(), 55800.0 / 115200.0, 1e-9);
    const QVariantList days = view.days();
    ASSERT_EQ(days.size(), 7);
    const QLocale english(QLocale::English);
    EXPECT_EQ(days[0].toMap().value("date").toString(), english.toString(monday(), QStringLiteral("dddd MMM d")));
    EXPECT_EQ(days[0].toMap().value("totals").toString(), QStringLiteral("3h 30m of 8h"));
    // The marks follow from the clock set in SetUp: day 0 is past with 3h 30m of 8h, day 2 is
    // today and has its hours, and day 3 is still to come.
    EXPECT_EQ(days[0].toMap().value("mark").toString(), QStringLiteral("missing"));
    EXPECT_EQ(days[2].toMap().value("mark").toString(), QStringLiteral("done"));
    EXPECT_EQ(days[3].toMap().value("mark").toString(), QStringLiteral("ahead"));
    // The last day is the first plus six, since both ends belong to the range.
    EXPECT_EQ(view.range(), english.toString(monday(), "dd MMM yy") + " - " + english.toString(monday().addDays(6), "dd MMM yy"));
    EXPECT_EQ(view.shortRange(), english.toString(monday(), "MMM d") + " - " + english.toString(monday().addDays(6), "MMM d"));

    view.openDay(0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::submitDay);
    EXPECT_EQ(arguments().value("day").toString(), monday().toString(Qt::ISODate));
    EXPECT_EQ(arguments().contains("worklogs"), !cloud()) << "Server hands the day's worklogs over";
    if (!cloud())
        EXPECT_EQ(arguments().value("worklogs").toList().size(), 2);
    navigator.pop();

    // The week after holds no worklogs, hence 0 %; stepping back must bring the first week's
    // figures again and not keep the empty ones.
    view.nextWeek();
    ASSERT_TRUE(loaded(view));
    EXPECT_EQ(view.percentText(), QStringLiteral("0 %"));
    view.previousWeek();
    ASSERT_TRUE(loaded(view));
    EXPECT_EQ(view.percentText(), QStringLiteral("48 %"));
}

TEST_P(SubmitTimesheetTest, WithoutAFirstWeekdayTheWeekIsUnavailable)
{
    // The configuration fails only once, so the first load ends in "error" and the refresh gets
    // the regular answer. If the view kept the failed result, the refresh could not reach
    // "loaded".
    tempoHost().addFault("GET", configurationPath(), Fault::answer(FakeResponse::json("{}", 500)).times(1));
    SubmitTimesheetViewController view(*services);
    view.start();
    ASSERT_TRUE(waitUntil([&] { return view.status() == QLatin1String("error"); }));
    view.refresh();
    ASSERT_TRUE(loaded(view)) << "a reload asks for the configuration again";
}

TEST_P(SubmitTimesheetTest, BackClosesAPushedOverviewAndBringsTheMenuBackAsThePage)
{
    SubmitTimesheetViewController view(*services);
    navigator.push(QStringLiteral("home"));
    // The depth is noted between the two pushes, so back() has to remove exactly the overview to
    // return to it.
    const auto below = navigator.depth();
    navigator.push(QStringLiteral("submitTempoTimesheets"));
    view.back();
    EXPECT_EQ(navigator.depth(), below);
    EXPECT_TRUE(homePages.isEmpty()) << "pushed, it is only closed";
    // With only the root left there is nothing to close, so the same call has to ask for the menu
    // as the home page instead.
    navigator.popToRoot();
    view.back();
    ASSERT_EQ(homePages.size(), 1);
    EXPECT_EQ(homePages.last().screen, QStringLiteral("tempoMenu"));
}

TEST_P(SubmitTimesheetTest, TheRingOpensTheFormForThePeriodAskedAbout)
{
    SubmitTimesheetViewController view(*services);
    view.start();
    ASSERT_TRUE(loaded(view));
    auto hold = std::make_shared<AnswerHold>();
    // The answer itself is normal but held back, which keeps the view in its fetching state for as
    // long as the test needs.
    tempoHost().addFault("GET", reviewersPath(), Fault::normal().heldBy(hold).times(1));
    view.submit();
    EXPECT_TRUE(view.fetchingReviewers());
    // Waiting until the fake really holds the request makes sure that the second tap and the week
    // step both fall between the question and its answer.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    view.submit();
    // A week step meanwhile: the form still gets the week the reviewers were asked for.
    view.nextWeek();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == tempo_screens::submitForm; }));
    EXPECT_FALSE(view.fetchingReviewers());
    EXPECT_EQ(arguments().value("periodStart").toString(), monday().toString(Qt::ISODate));
    EXPECT_EQ(arguments().value("periodEnd").toString(), monday().addDays(6).toString(Qt::ISODate));
    EXPECT_EQ(arguments().value("reviewers").toList().size(), 2);
    // Each comparison adds 0 or 1. Both path words are looked for, so one loop serves the Cloud
    // and the Server address.
    int reviewerRequests = 0;
    for (const auto &request : cloud() ? tempo->requests() : jira->requests())
        reviewerRequests += request.path.contains(QLatin1String("reviewers")) || request.path.contains(QLatin1String("supervisors"));
    EXPECT_EQ(reviewerRequests, 1) << "a second tap while asking asks nothing";
}

TEST_P(SubmitTimesheetTest, TheFormGetsTheConfiguredApprovalPeriod)
{
    // Without "approvalPeriod" the form gets none and submits the week.
    tempoHost().addFault("GET", configurationPath(), Fault::answer(FakeResponse::json(R"({"weekStart":1})")).times(1));
    SubmitTimesheetViewController view(*services);
    view.start();
    ASSERT_TRUE(loaded(view));
    view.submit();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == tempo_screens::submitForm; }));
    EXPECT_EQ(arguments().value("approvalPeriod").toString(), QString());
    // The first form has to be closed before the second round: otherwise the wait for submitForm
    // below would be met at once by the old entry, and its empty approvalPeriod would be read.
    navigator.pop();
    tempoHost().addFault("GET", configurationPath(),
                         Fault::answer(FakeResponse::json(R"({"weekStart":1,"approvalPeriod":"MONTH"})")).times(1));
    // A new controller is started after the second fault is in place, so its own load of the
    // configuration is the one that receives "MONTH".
    SubmitTimesheetViewController monthly(*services);
    monthly.start();
    ASSERT_TRUE(loaded(monthly));
    monthly.submit();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == tempo_screens::submitForm; }));
    EXPECT_EQ(arguments().value("approvalPeriod").toString(), QStringLiteral("MONTH"));
}

TEST_P(SubmitTimesheetTest, NobodyToApproveSaysSo)
{
    // An empty reviewer list looks different on each side: Cloud wraps it in "results" with
    // metadata, Server in "simple-user".
    const QByteArray none = cloud() ? R"({"results":[],"metadata":{"count":0}})" : R"({"simple-user":[]})";
    tempoHost().addFault("GET", reviewersPath(), Fault::answer(FakeResponse::json(none)));
    SubmitTimesheetViewController view(*services);
    view.start();
    ASSERT_TRUE(loaded(view));
    view.submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Oops!"));
    EXPECT_TRUE(dialogs.message().startsWith(QStringLiteral("You have no one that can approve your timesheet.")));
    // With nobody to choose, the dialog takes the place of the form, so nothing may have been
    // pushed over the home page.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_P(SubmitTimesheetTest, TheFormSubmitsToTheChosenReviewer)
{
    SubmitTimesheetViewController view(*services);
    view.start();
    ASSERT_TRUE(loaded(view));
    view.submit();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == tempo_screens::submitForm; }));
    // The form is built from what the overview pushed, so the names of the arguments are checked
    // across both controllers.
    auto form = openForm(arguments());
    ASSERT_TRUE(waitUntil([&] { return !form->loading(); }));
    if (cloud()) {
        EXPECT_EQ(form->selectedName(), QString()) << "Cloud preselects nobody";
        EXPECT_EQ(form->reviewerNames().size(), 2);
        // On Cloud the first submit has no reviewer: it must end at the toast and send no request.
        // Only after row 0 is picked can the submit below go out.
        form->submit();
        expectToast(QStringLiteral("Please select a reviewer."));
        EXPECT_TRUE(submits().isEmpty());
        form->pickReviewer(0);
    } else {
        EXPECT_EQ(form->selectedName(), QStringLiteral("Mia Reviewer")) << "the marked supervisor";
        EXPECT_EQ(form->reviewerNames(), (QStringList{"Mia Reviewer", "Noah Lead"}));
    }
    form->setDescription(QStringLiteral("Week done"));
    form->submit();
    // The flag is already up when submit() returns, before any answer, and has to be down again
    // once the success toast is shown.
    EXPECT_TRUE(form->submitting());
    expectToast(QStringLiteral("Timesheet submitted successfully"));
    EXPECT_FALSE(form->submitting());
    ASSERT_EQ(submits().size(), 1);
    // The body is compared as serialized text, so the order of its fields counts too. The period
    // travels differently: Cloud has it in the query as from and to, Server puts just dateFrom
    // into the body.
    const boost::json::value body = bodyOf(submits().first());
    if (cloud()) {
        EXPECT_EQ(boost::json::serialize(body), R"({"comment":"Week done","reviewerAccountId":"5b10a2844c20165700ede21g"})");
        EXPECT_EQ(submits().first().queryValue("from"), monday().toString(Qt::ISODate));
        EXPECT_EQ(submits().first().queryValue("to"), monday().addDays(6).toString(Qt::ISODate));
    } else {
        EXPECT_EQ(boost::json::serialize(body),
                  R"({"user":{"key":"JIRAUSER10000"},"period":{"dateFrom":")" + monday().toString(Qt::ISODate).toStdString()
                      + R"("},"action":{"name":"submit","comment":"Week done","reviewer":{"key":"JIRAUSER10100"}}})");
    }
    // The same form submits again with its reviewer still chosen. The request is refused with 400,
    // but it was sent, so submits() now holds two and the last one carries the cleared comment.
    form->clearDescription();
    tempoHost().addFault("POST", cloud() ? QStringLiteral("/4/timesheet-approvals/user/{accountId}/submit")
                                         : QStringLiteral("/rest/tempo-timesheets/4/timesheet-approval"),
                         Fault::answer(FakeResponse::json("{}", 400)));
    form->submit();
    expectToast(QStringLiteral("Timesheet failed to be submitted"));
    ASSERT_EQ(submits().size(), 2);
    if (cloud())
        EXPECT_TRUE(bodyOf(submits().last()).at("comment").is_null()) << "a cleared comment goes as null";
    else
        EXPECT_TRUE(bodyOf(submits().last()).at("action").at("comment").is_null());
}

TEST_P(SubmitTimesheetTest, AMonthlyApprovalSubmitsTheMonth)
{
    // The reviewer has both a userKey and an accountId, so one row serves Server and Cloud.
    auto form = openForm({{"reviewers", QVariantList{QVariantMap{{"userKey", "JIRAUSER10100"},
                                                                 {"accountId", "5b10a2844c20165700ede21g"},
                                                                 {"displayName", "Mia"}}}},
                          {"periodStart", "2024-01-29"},
                          {"periodEnd", "2024-02-04"},
                          {"approvalPeriod", "MONTH"}});
    // The week starts on 29 January, so January is submitted although the week ends in February.
    // The period is read without a wait because it needs no answer from the fakes.
    EXPECT_EQ(form->periodStart(), QStringLiteral("2024-01-01"));
    EXPECT_EQ(form->periodEnd(), QStringLiteral("2024-01-31"));
}

TEST_P(SubmitTimesheetTest, OnlyAnAnsweredLookupChangesAName)
{
    // The user lookup is answered with 404, so each name has to come from the input. The first
    // reviewer keeps the displayName; the second has none and is shown by the username.
    jira->addFault("GET", QStringLiteral("/rest/api/2/user"),
                   Fault::answer(FakeResponse::jiraError(404, "no such user")));
    auto form = openForm({{"reviewers", QVariantList{QVariantMap{{"accountId", "x"}, {"displayName", "Kept Name"}},
                                                     QVariantMap{{"userKey", "k"}, {"username", "nameless"}}}},
                          {"periodStart", "2024-03-11"},
                          {"periodEnd", "2024-03-17"}});
    ASSERT_TRUE(waitUntil([&] { return !form->loading(); }));
    EXPECT_EQ(form->reviewerNames(), (QStringList{"Kept Name", "nameless"}));
    EXPECT_EQ(form->periodStart(), QStringLiteral("2024-03-11")) << "a week period stays the week";
}

TEST_P(SubmitTimesheetTest, TheOverviewClosedWhileTheFakeHoldsItsAnswer)
{
    auto hold = std::make_shared<AnswerHold>();
    tempoHost().addFault("GET", configurationPath(), Fault::normal().heldBy(hold));
    {
        // The inner block destroys the view while its request is still held, so the answer
        // released below arrives after its receiver is gone.
        SubmitTimesheetViewController view(*services);
        view.start();
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return hold->heldCount() == 0; }));
    // Events still queued after the release are run inside the test, so a late callback into the
    // destroyed view would show up here and not in a later test.
    QCoreApplication::processEvents();
}

// Each test of this fixture runs for Server and for Cloud, so a test added here needs data and
// expectations for both or a branch on cloud().
TRELLIQ_BOTH_DEPLOYMENTS(SubmitTimesheetTest);

} // namespace
