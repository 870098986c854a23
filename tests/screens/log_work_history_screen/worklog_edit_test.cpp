/*
 * Exercises the controllers behind the worklog edit and delete screens: what they check before
 * sending, which estimate adjustment they choose, and how they report success or failure. edit()
 * and remove() push the screen and start its controller, so depth 2 means open and depth 1 closed.
 * A success closes the screen with true, which closedWithTrue() waits for, while a refusal leaves
 * it open with a toast or a dialog. The tests then compare the recorded PUT or DELETE and the
 * times the fake holds for the issue. Those times change with each success, so table tests set
 * them again per case.
 */
#include "log_work_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/issue_details_screen/view/worklog/delete_work_log_history_controller.h"
#include "screens/issue_details_screen/view/worklog/update_work_log_history_controller.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"

using testing_support::waitUntil;

namespace {

const QString kIssue = QStringLiteral("TRL-1");
// UTC+5:30, the offset of the worklog's own start, so 14:07 reads the same on the screen as in the
// seeded text.
const QTimeZone kZone(5 * 3600 + 1800);

// The texts the screens ask for by key, as a language file holds them: a text asked for
// under any other key shows as that key.
QString textOf(const QString &key, const QString &)
{
    static const QHash<QString, QString> texts = {{QStringLiteral("warning"), QStringLiteral("Warning")},
                                                  {QStringLiteral("invalidTimeSpentLogWorkWarning"), QStringLiteral("Invalid time spent")},
                                                  {QStringLiteral("workLogEditedSuccessfully"), QStringLiteral("Work log edited successfully")},
                                                  {QStringLiteral("workLogDeletedSuccessfully"), QStringLiteral("Work log deleted successfully")},
                                                  {QStringLiteral("errorPleaseTryAgain"), QStringLiteral("Error! Please try again.")},
                                                  {QStringLiteral("fillAtLeastOneField"), QStringLiteral("fill at least one field")}};
    // The English text passed as second argument is ignored here, so a wrong key cannot hide
    // behind a correct default.
    return texts.value(key, u'<' + key + u'>');
}

// The query as Jira reads it, item after item.
QByteArray decodedQuery(const fake_jira::RecordedRequest &request)
{
    // Names and values are recorded decoded, so an estimate reads "1h 30m" with a plain space. The
    // order is kept, and a request without a query gives an empty text.
    QStringList items;
    for (const auto &[name, value] : request.query)
        items << name + u'=' + value;
    return items.join(u'&').toUtf8();
}

// The worklog edit and delete screens' controllers on the fake, over one worklog of
// 1h on an issue with 5h remaining of an 8h estimate.
class WorklogEditTest : public LogWorkSite
{
protected:
    void SetUp() override
    {
        LogWorkSite::SetUp();
        navigator.push(QStringLiteral("logWorkHistoryScreen"));
        services.emplace(WorklogEditServices{*api, navigator, toasts, dialogs, analytics, [] { return kZone; }, textOf});
        // The numbers are the original estimate, the remaining estimate and the time spent, in
        // seconds: 8h, 5h and nothing yet.
        track(kIssue, 28800, 18000, 0);
        id = addWorklog(kIssue, "2024-05-03T14:07:09.042+0530", 3600, "First");
        // Set again after the worklog is added, so that 1h spent agrees with the one worklog and
        // 5h remain. The expected results below are worked out from these two.
        track(kIssue, 28800, 18000, 3600);
    }

    std::unique_ptr<UpdateWorkLogHistoryController> edit()
    {
        // Pushed before the controller starts, so there is an entry for it to close. The task of
        // an earlier screen is replaced, so closed belongs to the screen opened last.
        closed.emplace(navigator.pushForResult(QStringLiteral("updateWorkLogHistoryScreen")));
        auto controller = std::make_unique<UpdateWorkLogHistoryController>(*services);
        controller->setProperty("timeSpent", QStringLiteral("1h"));
        // This is the form the history screen hands over, with a colon in the offset; the request
        // carries it without one.
        controller->setProperty("started", QStringLiteral("2024-05-03T14:07:09.042+05:30"));
        controller->setProperty("issueKey", kIssue);
        controller->setProperty("worklogId", id);
        controller->setProperty("comment", QStringLiteral("First"));
        // start() reads the properties, so they must be set by now; a later change counts only
        // after another start().
        controller->start();
        return controller;
    }
    // The delete screen needs just the issue and the worklog id. As with edit(), the screen is
    // pushed first and the caller owns the controller.
    std::unique_ptr<DeleteWorkLogHistoryController> remove()
    {
        closed.emplace(navigator.pushForResult(QStringLiteral("deleteWorkLogHistoryScreen")));
        auto controller = std::make_unique<DeleteWorkLogHistoryController>(*services);
        controller->setProperty("issueKey", kIssue);
        controller->setProperty("worklogId", id);
        controller->start();
        return controller;
    }
    // Built from the current id on each call, so it follows a test that replaces id.
    QString worklogPath() const { return QStringLiteral("/rest/api/2/issue/TRL-1/worklog/") + id; }
    /// The screen closed with true.
    bool closedWithTrue()
    {
        // The task is awaited only once the screen is gone, as an open screen has no result to
        // give. It is moved out, so this can be asked once per opened screen.
        return waitUntil([&] { return navigator.depth() == 1; }) && testing_support::await(std::move(*closed)) == QVariant(true);
    }

    ManualClock clock;
    Navigator navigator{nullptr};
    // Takes clock, which must therefore be declared before it.
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    AnalyticsManager analytics;
    std::optional<WorklogEditServices> services;
    // The pending result of the last screen pushed by edit() or remove().
    std::optional<QCoro::Task<QVariant>> closed;
    QString id;
};

TEST_P(WorklogEditTest, TheTimeSpentIsCheckedAndSentInSeconds)
{
    struct Case
    {
        const char *timeSpent;
        std::optional<qint64> seconds;
    };
    // A day is 8h and a week five days: "0.5d 2h" is 14400 + 7200 = 21600. Units need one space
    // between them and none inside, a point for decimals, a digit before it and lower case
    // letters. The last text has the right form, but its roughly 1.4e16 seconds are refused too.
    const Case cases[] = {{"1.5h", 5400},        {"0.5d 2h", 21600},     {"1w 2d 3h 30m", 144000 + 57600 + 10800 + 1800},
                          {"2h30m", std::nullopt}, {"2h  30m", std::nullopt}, {"2 h", std::nullopt},
                          {"1,5h", std::nullopt},  {".5h", std::nullopt},     {"2H", std::nullopt},
                          {"", std::nullopt},      {"99999999999w", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.timeSpent);
        auto controller = edit();
        // Accepted cases before this one already sent a PUT to the same path, so a refused one is
        // judged by the count staying the same.
        const qsizetype before = requestsTo("PUT", worklogPath()).size();
        controller->setTimeSpent(QString::fromLatin1(c.timeSpent));
        controller->update();
        if (!c.seconds) {
            // A text that cannot be read opens a dialog and never sets the controller updating.
            ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
            EXPECT_EQ(dialogs.title(), QStringLiteral("Warning"));
            EXPECT_EQ(dialogs.message(), QStringLiteral("Invalid time spent"));
            EXPECT_FALSE(controller->isUpdating());
            // Closes the dialog, so the next refused case cannot pass on this one's.
            dialogs.submit();
            EXPECT_EQ(requestsTo("PUT", worklogPath()).size(), before);
            // A refused edit leaves its screen open. It is popped by hand so that the next case
            // starts from depth 1 again.
            navigator.pop();
            continue;
        }
        // The flag is already up when update() returns, before the answer has come.
        EXPECT_TRUE(controller->isUpdating());
        ASSERT_TRUE(closedWithTrue());
        EXPECT_EQ(toasts.text(), QStringLiteral("Work log edited successfully"));
        EXPECT_EQ(bodyOf(requestsTo("PUT", worklogPath()).last()).at("timeSpentSeconds"), boost::json::value(*c.seconds));
    }
}

TEST_P(WorklogEditTest, TheCheckedBoxOrTheNewEstimateChoosesTheAdjustment)
{
    struct Case
    {
        const char *name;
        bool automatic;
        bool existing;
        const char *remaining;
        const char *query;
        qint64 remainingAfter;
    };
    // Each edit takes the worklog from 1h to 2h.
    const Case cases[] = {{"automatic", true, false, "3h", "adjustEstimate=auto", 18000 - 3600},
                          {"existing", false, true, "3h", "adjustEstimate=leave", 18000},
                          {"new estimate", false, false, "3h", "adjustEstimate=new&newEstimate=3h", 10800},
                          {"Jira's default", false, false, "", "", 18000 - 3600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the issue and its worklog at 2h. Both go back to 1h, or the
        // difference taken off the remaining time would be 0.
        track(kIssue, 28800, 18000, 3600);
        (*jira->seed()->issue(kIssue))["fields"].as_object()["worklog"].as_object()["worklogs"].as_array().at(0).as_object()["timeSpentSeconds"] = 3600;
        auto controller = edit();
        if (c.automatic)
            controller->toggleAdjustAutomatically();
        if (c.existing)
            controller->toggleUseExistingEstimate();
        controller->setTimeSpent(QStringLiteral("2h"));
        controller->setRemainingEstimate(QString::fromLatin1(c.remaining));
        controller->update();
        ASSERT_TRUE(closedWithTrue());
        const fake_jira::RecordedRequest sent = requestsTo("PUT", worklogPath()).last();
        EXPECT_EQ(QString::fromUtf8(decodedQuery(sent)), QString::fromLatin1(c.query));
        EXPECT_EQ(secondsOf(kIssue, "timeestimate"), c.remainingAfter);
        // 7200 in each case: the adjustment concerns the remaining estimate, not what was spent.
        EXPECT_EQ(secondsOf(kIssue, "timespent"), 7200);
    }
}

TEST_P(WorklogEditTest, AnUntouchedEditSendsTheWorklogsOwnValuesAndOneUpdateGoesAtATime)
{
    auto controller = edit();
    EXPECT_EQ(controller->startAt(), QDateTime(QDate(2024, 5, 3), QTime(14, 7, 9, 42), kZone));
    // Two calls in a row without waiting: the second finds the first still running.
    controller->update();
    controller->update();
    ASSERT_TRUE(closedWithTrue());
    ASSERT_EQ(requestsTo("PUT", worklogPath()).size(), 1) << "a second press while one runs sends nothing";
    // The body is compared whole: the milliseconds and the offset survive.
    EXPECT_EQ(bodyOf(requestsTo("PUT", worklogPath()).last()),
              boost::json::parse(R"({"comment":"First","started":"2024-05-03T14:07:09.042+0530","timeSpentSeconds":3600})"));

    // A picked day keeps the time of day; a day that is no day changes nothing.
    controller = edit();
    // The picker's value carries midnight, which must not replace 14:07:09.042.
    controller->pickDay(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(controller->startAt(), QDateTime(QDate(2024, 5, 1), QTime(14, 7, 9, 42), kZone));
    controller->pickDay(QDateTime());
    EXPECT_EQ(controller->startAt(), QDateTime(QDate(2024, 5, 1), QTime(14, 7, 9, 42), kZone));

    // Without a start of its own there is no time of day to keep: a picked day stays unset.
    controller->setProperty("started", QStringLiteral("not a date"));
    // Reads the properties again, now with a start that cannot be parsed.
    controller->start();
    controller->pickDay(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_FALSE(controller->startAt().isValid());
    EXPECT_EQ(controller->startText(), QString());
}

TEST_P(WorklogEditTest, ARefusedEditSaysWhyAndStaysOpen)
{
    auto controller = edit();
    // "0.01m" has a valid form, so no dialog opens, but it comes to 0.6 seconds, less than one
    // whole second. The refusal's own message is shown as the toast.
    controller->setTimeSpent(QStringLiteral("0.01m"));
    controller->update();
    ASSERT_TRUE(waitUntil([&] { return !controller->isUpdating(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("You must indicate the time spent working."));
    EXPECT_EQ(navigator.depth(), 2);

    jira->addFault("PUT", worklogPath(), fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    controller->setTimeSpent(QStringLiteral("1h"));
    controller->update();
    // The toast is part of the condition because the earlier refusal's text is still there to be
    // replaced.
    ASSERT_TRUE(waitUntil([&] { return !controller->isUpdating() && toasts.text() == u"down"; })) << toasts.text().toStdString();
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(controller->timeSpentValue(), QStringLiteral("1h")) << "what was typed stays";

    // Refused for another field, and with no message of its own: the general text.
    controller->setProperty("started", QStringLiteral("not a date"));
    // Takes the unreadable start, so this update fails over a field other than the time spent.
    controller->start();
    controller->update();
    ASSERT_TRUE(waitUntil([&] { return !controller->isUpdating() && toasts.text() == u"Error! Please try again."; }))
        << toasts.text().toStdString();
}

// Answers that carry no reason of Jira's: a proxy's page, a closed connection.
TEST_P(WorklogEditTest, AnEditAnsweredWithoutJiraSaysTheGeneralText)
{
    // Neither answer has Jira's error format: one is HTML with status 502, the other no answer at
    // all. Both must end the update and show the same text.
    const std::pair<const char *, fake_jira::Fault> faults[] = {
        {"a proxy's page", fake_jira::Fault::answer(fake_jira::FakeResponse::html("<html><body>Bad gateway</body></html>", 502))},
        {"a closed connection", fake_jira::Fault::drop()}};
    for (const auto &[name, fault] : faults) {
        SCOPED_TRACE(name);
        auto controller = edit();
        // These faults have no limit on how often they apply, so the previous one has to be
        // removed first.
        jira->clearFaults();
        jira->addFault("PUT", worklogPath(), fault);
        // Puts a different text up, since the general text left by the first round would otherwise
        // let the second pass.
        toasts.show(QStringLiteral("-"));
        controller->update();
        ASSERT_TRUE(waitUntil([&] { return !controller->isUpdating(); }));
        EXPECT_EQ(toasts.text(), QStringLiteral("Error! Please try again."));
        EXPECT_EQ(navigator.depth(), 2);
        // The failure came from the answer: the request did go out.
        EXPECT_FALSE(requestsTo("PUT", worklogPath()).isEmpty());
        navigator.pop();
    }
}

TEST_P(WorklogEditTest, OnlyOneBoxIsEverTicked)
{
    auto controller = edit();
    controller->toggleAdjustAutomatically();
    // A tick on the second box is ignored while the first is on; it does not move the tick over.
    controller->toggleUseExistingEstimate();
    EXPECT_TRUE(controller->adjustAutomatically());
    EXPECT_FALSE(controller->useExistingEstimate());
    // Once the first is cleared, the same call on the second takes effect.
    controller->toggleAdjustAutomatically();
    controller->toggleUseExistingEstimate();
    EXPECT_FALSE(controller->adjustAutomatically());
    EXPECT_TRUE(controller->useExistingEstimate());

    // The delete screen keeps the same rule, tried here in the opposite order.
    auto deleting = remove();
    deleting->toggleUseExistingEstimate();
    deleting->toggleAdjustAutomatically();
    EXPECT_TRUE(deleting->useExistingEstimate());
    EXPECT_FALSE(deleting->adjustAutomatically());
}

TEST_P(WorklogEditTest, TheDeleteChoosesItsAdjustmentInOrder)
{
    struct Case
    {
        const char *name;
        bool automatic;
        bool existing;
        const char *setTo;
        const char *increaseBy;
        const char *query;
        qint64 remainingAfter;
    };
    // The first match wins: automatic, existing, the estimate to set, then the increase. The
    // earlier cases fill both fields to show that they are passed over. Deleting 1h automatically
    // gives it back, 18000 + 3600 = 21600, while an increase of "1h 30m" adds 5400 to make 23400.
    const Case cases[] = {{"automatic", true, false, "2h", "1h", "adjustEstimate=auto", 18000 + 3600},
                          {"existing", false, true, "2h", "1h", "adjustEstimate=leave", 18000},
                          {"set to", false, false, "2h", "1h", "adjustEstimate=new&newEstimate=2h", 7200},
                          {"increase by", false, false, "", "1h 30m", "adjustEstimate=manual&increaseBy=1h 30m", 18000 + 5400}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The delete before changed the remaining and spent times, so they start again at 5h and
        // 1h.
        track(kIssue, 28800, 18000, 3600);
        auto controller = remove();
        if (c.automatic)
            controller->toggleAdjustAutomatically();
        if (c.existing)
            controller->toggleUseExistingEstimate();
        controller->setSetTo(QString::fromLatin1(c.setTo));
        controller->setIncreaseBy(QString::fromLatin1(c.increaseBy));
        controller->deleteLogWork();
        // Up at once, as with an update.
        EXPECT_TRUE(controller->isDeleting());
        ASSERT_TRUE(closedWithTrue());
        EXPECT_EQ(toasts.text(), QStringLiteral("Work log deleted successfully"));
        EXPECT_EQ(QString::fromUtf8(decodedQuery(requestsTo("DELETE", worklogPath()).last())), QString::fromLatin1(c.query));
        EXPECT_EQ(secondsOf(kIssue, "timeestimate"), c.remainingAfter);
        // The 3600 spent were all this worklog's, so nothing is left however the estimate was
        // adjusted.
        EXPECT_EQ(secondsOf(kIssue, "timespent"), 0);
        EXPECT_TRUE(worklogsOf(kIssue).empty());
        // The next case needs a worklog to delete. The id changes here, and worklogPath() with it,
        // so the request checks above have to come first.
        id = addWorklog(kIssue, "2024-05-03T14:07:09.042+0530", 3600);
    }
}

TEST_P(WorklogEditTest, ADeleteNeedsAChoiceAndAFailedOneCanBeSentAgain)
{
    auto controller = remove();
    // No box and no field: the toast is there when the call returns, without a wait, and nothing
    // is sent. An edit in the same state is sent and leaves the choice to Jira.
    controller->deleteLogWork();
    EXPECT_EQ(toasts.text(), QStringLiteral("fill at least one field"));
    EXPECT_TRUE(requestsTo("DELETE", worklogPath()).isEmpty());

    controller->setIncreaseBy(QStringLiteral("1h"));
    controller->clearIncreaseBy();
    controller->setSetTo(QStringLiteral("2h"));
    controller->clearSetTo();
    controller->deleteLogWork();
    EXPECT_TRUE(requestsTo("DELETE", worklogPath()).isEmpty()) << "a cleared field counts as empty";
    EXPECT_EQ(controller->setTo(), QString());
    EXPECT_EQ(controller->increaseBy(), QString());

    // Fails one request, so the same press goes through the second time.
    jira->addFault("DELETE", worklogPath(), fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    controller->toggleUseExistingEstimate();
    controller->deleteLogWork();
    ASSERT_TRUE(waitUntil([&] { return !controller->isDeleting(); }));
    // The delete shows the general text even though the answer carries "down", which the edit
    // would have shown.
    EXPECT_EQ(toasts.text(), QStringLiteral("Error! Please try again."));
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(worklogsOf(kIssue).size(), 1u);
    // The box is still ticked after the failure, so nothing has to be chosen again.
    controller->deleteLogWork();
    ASSERT_TRUE(closedWithTrue());
}

// Ids are path segments of their own: another worklog's path cannot be reached through one.
TEST_P(WorklogEditTest, AnIdIsOnePathSegment)
{
    // With its slashes left plain, "worklog/X/../X" would resolve to "worklog/X" and delete the
    // real worklog. Encoded, it is one segment that matches none.
    id = id + QStringLiteral("/../") + id;
    auto controller = remove();
    controller->toggleAdjustAutomatically();
    controller->deleteLogWork();
    // The attempt ends in a failure, so the screen stays open and the worklog is still there.
    ASSERT_TRUE(waitUntil([&] { return !controller->isDeleting(); }));
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(worklogsOf(kIssue).size(), 1u);
}

TRELLIQ_BOTH_DEPLOYMENTS(WorklogEditTest);

} // namespace
