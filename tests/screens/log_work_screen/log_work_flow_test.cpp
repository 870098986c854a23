/*
 * Drives the app through its window against a fake Jira site, following one worklog from creation
 * to deletion, and checks the results both on screen and in the site's data. The helpers act as a
 * finger or keyboard would, read what is shown, or look into the seeded issue and the recorded
 * requests. They share key, which the test takes from a card after signing in and which must be
 * set before the issue is read. The steps build on each other: the edit starts from the amounts
 * that logging left, and the delete from those of the edit.
 */
#include "qml/app_flow_test.h"
#include "qml/scene_text.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "support/fake_jira/document_text.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/worklog_estimates.h"

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in, logs time on an issue from its card's menu, then from the
// same menu opens its work logs, edits the worklog and deletes it.
class LogWorkFlowTest : public AppFlowTest
{
protected:
    LogWorkFlowTest() { windowSize = QSize(400, 800); }

    // Finds the issue key of the card that holds this item, which may be a small part of it such
    // as the menu button.
    QString keyOf(QQuickItem *item) const
    {
        // An undeclared property reads as an invalid QVariant, so the walk up the parents stops at
        // the first item that has a card. Running out of parents leaves a null item and an empty
        // key.
        while (item && !item->property("card").isValid())
            item = item->parentItem();
        return item ? item->property("card").toMap().value(QStringLiteral("key")).toString() : QString();
    }
    // The ASSERT macros return from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void openAction(const QString &search, const QString &action)
    {
        ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
        tap(topStillItem(QStringLiteral("cardMenu")));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
        type(QStringLiteral("issueActionsSearch"), search);
        ASSERT_TRUE(waitForItem(action));
        tap(action);
    }
    // A reference into the site's own JSON, not a copy: the test writes the starting estimates
    // through it and later reads back what the site stored. The key has to name a seeded issue, as
    // the pointer is used unchecked.
    boost::json::object &fields() { return (*site.seed()->issue(key))["fields"].as_object(); }
    // The field must exist and hold a signed integer; at() and as_int64() throw otherwise.
    qint64 seconds(const char *field) { return fields().at(field).as_int64(); }
    const boost::json::array &worklogs() { return fields().at("worklog").at("worklogs").as_array(); }
    // Throws when there is no worklog, so it is called only while one is known to exist.
    QString firstComment() { return fake_jira::DocumentText::toWiki(worklogs().at(0).at("comment")); }
    /// The requests the site received for one worklog, with this method.
    QList<fake_jira::RecordedRequest> worklogCalls(const QString &id, const char *method) const
    {
        QList<fake_jira::RecordedRequest> calls;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/api/2/issue/%1/worklog/%2").arg(key, id)))
            if (request.method == method)
                calls << request;
        return calls;
    }
    /// What a person reads on a history row.
    QString rowScene(const QString &name) const
    {
        QQuickItem *row = shownItem(name);
        return row ? testing_support::sceneText(*row) : QString();
    }
    // Counts loads of the work log list. Logging work posts to the same path, so the method is
    // compared and each GET adds one. Tests take the count before an action and compare it
    // afterwards.
    int historyGets() const
    {
        int gets = 0;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/api/2/issue/") + key + QStringLiteral("/worklog")))
            gets += request.method == "GET";
        return gets;
    }
    /// A finger sliding the item sideways by `dx`.
    void swipe(const QString &name, int dx)
    {
        QQuickItem *item = nullptr;
        // The item is looked up again on each try and must have a width, since the press point is
        // worked out from its size.
        ASSERT_TRUE(waitUntil([&] { return (item = shownItem(name)) != nullptr && item->width() > 0; })) << name.toStdString();
        const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        // Ten small moves instead of one jump, so the drag is seen under way. Multiplying before
        // dividing keeps the integer steps even: 300 gives 30, 60 and so on up to 300, and -300
        // gives the same to the left.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(dx * step / 10, 0));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 20);
    }
    // Clears a field that already holds text and types the new one as key presses through the
    // window, so the input handles them as it would a person's typing.
    void replaceText(const QString &field, const QString &text)
    {
        QQuickItem *input = shownItem(field);
        ASSERT_TRUE(input) << field.toStdString();
        input->forceActiveFocus();
        QTest::keyClick(view->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view->window(), Qt::Key_Backspace);
        // Each character is sent as Latin-1, so the text has to stay within that range; anything
        // else would become a zero character.
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        EXPECT_EQ(input->property("text").toString(), text);
    }
    // Waits for the screen to become the current one and gives false if it does not in time, so
    // callers need no wait of their own.
    bool on(const QString &screen) const
    {
        return waitUntil([&] { return scope->app->navigator().currentName() == screen; });
    }
    // Looks once, without waiting. A box that is not shown counts as unticked.
    bool ticked(const QString &box) const
    {
        QQuickItem *item = shownItem(box);
        return item && item->property("checked").toBool();
    }
    /// The screen's two estimate boxes: a ticked one holds the other off and is unticked
    /// again, so that the screen's own choice is what it sends.
    void tickBoxes()
    {
        // The taps go: automatic on, existing refused while automatic is on, automatic off,
        // existing on, existing off. Both boxes have to end unticked, or the amount typed
        // afterwards would not decide the estimate. The edit and delete screens use the same two
        // names, so this serves both.
        const QString automatic = QStringLiteral("worklogAdjustAutomatically");
        const QString existing = QStringLiteral("worklogUseExistingEstimate");
        tap(automatic);
        ASSERT_TRUE(waitUntil([&] { return ticked(automatic); }));
        tap(existing);
        ASSERT_TRUE(waitUntil([&] { return ticked(automatic) && !ticked(existing); })) << "one box at a time";
        tap(automatic);
        ASSERT_TRUE(waitUntil([&] { return !ticked(automatic); }));
        tap(existing);
        ASSERT_TRUE(waitUntil([&] { return ticked(existing); }));
        tap(existing);
        ASSERT_TRUE(waitUntil([&] { return !ticked(existing) && !ticked(automatic); }));
    }

    // The issue under test. It is empty until the test reads it from the first card, and the
    // request paths and the seeded fields are looked up by it.
    QString key;
};

TEST_F(LogWorkFlowTest, LogsEditsAndDeletesWorkFromACardsMenu)
{
    // A fixed moment, set before signing in, keeps the dates the app takes from its clock the same
    // on every run.
    scope->clock.setNowMs(QDateTime(QDate(2024, 5, 3), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    key = keyOf(shownItem(QStringLiteral("cardMenu")));
    ASSERT_FALSE(key.isEmpty());
    // An estimate of 1d with 6h left.
    fields()["timeoriginalestimate"] = 28800;
    // In seconds, with a working day of eight hours: 28800 is 1d and 21600 is 6h.
    fields()["timeestimate"] = 21600;
    fake_jira::WorklogEstimates(8).apply(fields(), 0, {QStringLiteral("leave"), {}, {}, {}}, fake_jira::WorklogEstimates::Operation::add);

    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("log time"), QStringLiteral("issueAction_logwork")));
    ASSERT_TRUE(on(QStringLiteral("logWorkScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkTimeSpent")));
    type(QStringLiteral("logWorkTimeSpent"), QStringLiteral("1h 30m"));
    // The form opens with the loaded remaining estimate in this field, so the old text is replaced
    // instead of typed after.
    ASSERT_NO_FATAL_FAILURE(replaceText(QStringLiteral("logWorkRemainingEstimate"), QStringLiteral("4h")));
    type(QStringLiteral("logWorkDescription"), QStringLiteral("Reviewed"));
    tap(QStringLiteral("logWorkSubmit"));
    // The alert opens once the answer is in, so the site's data is read only after it.
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Log time added successfully"));
    ASSERT_EQ(worklogs().size(), 1u);
    EXPECT_EQ(seconds("timespent"), 5400);
    // The typed 4h is 14400. Taking the logged time off the old estimate would give 21600 - 5400 =
    // 16200, so this tells the two apart.
    EXPECT_EQ(seconds("timeestimate"), 14400) << "the new estimate";
    EXPECT_EQ(firstComment(), QStringLiteral("Reviewed"));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    // The form takes up the new total after the alert has closed. Only the end of the text is
    // compared, as a label may stand before the amount.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("logWorkLogged"))->property("text").toString().endsWith(u"1h 30m"); }));
    expectScene(QStringLiteral("logged"));
    tap(QStringLiteral("logWorkBack"));
    ASSERT_TRUE(on(QStringLiteral("home")));

    // The issue's details show the time logged in their time-tracking row.
    QQuickItem *card = clickTopCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(keyOf(card), key);
    ASSERT_TRUE(on(QStringLiteral("issueDetails")));
    ASSERT_TRUE(waitForItem(QStringLiteral("field:summary")));
    // The row stands near the end of the fields: the finger scrolls down to it.
    for (int drags = 0; drags < 6 && !shownItem(QStringLiteral("field:timetracking")); ++drags)
        ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("detailsFields"), -400));
    // The row can be there before its new values are, so the wait is for the texts and not just
    // for the row.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("field:timetracking"));
        const QString shown = row ? testing_support::sceneText(*row) : QString();
        return shown.contains(QStringLiteral("\"Worked : 1h 30m\"")) && shown.contains(QStringLiteral("\"Remaining Estimate : 4h\""))
            && shown.contains(QStringLiteral("\"Original Estimate : 1d\""));
    })) << "the time-tracking row shows the worked time and the new estimate";
    tap(QStringLiteral("detailsBack"));
    ASSERT_TRUE(on(QStringLiteral("home")));

    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("work logs"), QStringLiteral("issueAction_logWorkHistory")));
    ASSERT_TRUE(on(QStringLiteral("logWorkHistoryScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryItem_1")));
    // The tip is not required to appear, but if it does it is tapped away before the scene is
    // compared and the rows are swiped.
    if (shownItem(QStringLiteral("logWorkHistoryTip")))
        tap(QStringLiteral("logWorkHistoryTip"));
    expectScene(QStringLiteral("history"));

    // Read while the worklog still exists: after the delete the array is empty and at(0) would
    // throw. The id is needed later to find the PUT and DELETE requests.
    const QString worklogId = QString::fromStdString(std::string(worklogs().at(0).at("id").as_string()));
    // The quotes are part of the match, so the amount has to be a whole text on the row; \"11h
    // 30m\" would not pass for \"1h 30m\".
    ASSERT_TRUE(waitUntil([&] { return rowScene(QStringLiteral("logWorkHistoryItem_1")).contains(u"\"1h 30m\""); }))
        << rowScene(QStringLiteral("logWorkHistoryItem_1")).toStdString();

    // Swiped right: the edit screen, to 2h with 3h left.
    ASSERT_NO_FATAL_FAILURE(swipe(QStringLiteral("logWorkHistoryItem_1"), 300));
    ASSERT_TRUE(on(QStringLiteral("updateWorkLogHistoryScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("updateWorklogTimeSpent")));
    ASSERT_NO_FATAL_FAILURE(replaceText(QStringLiteral("updateWorklogTimeSpent"), QStringLiteral("2h")));
    // With neither box ticked, the remaining time typed next is what the update asks for.
    ASSERT_NO_FATAL_FAILURE(tickBoxes());
    type(QStringLiteral("updateWorklogRemaining"), QStringLiteral("3h"));
    ASSERT_NO_FATAL_FAILURE(replaceText(QStringLiteral("updateWorklogDescription"), QStringLiteral("Reviewed twice")));
    tap(QStringLiteral("updateWorklogAction"));
    ASSERT_TRUE(on(QStringLiteral("logWorkHistoryScreen")));
    ASSERT_TRUE(waitUntil([&] { return worklogs().at(0).at("timeSpentSeconds").as_int64() == 7200; }));
    // The typed 3h, 3 * 3600 = 10800. An estimate left alone would still be 14400.
    EXPECT_EQ(seconds("timeestimate"), 10800);
    EXPECT_EQ(seconds("timespent"), 7200);
    EXPECT_EQ(firstComment(), QStringLiteral("Reviewed twice"));
    // Rows may be missing while the list loads, hence the null check on each try.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("logWorkHistoryItem_1"));
        return row && row->property("timeSpent").toString() == u"2h";
    })) << "the list reloads";
    // One update of that worklog, asking for the new estimate, with the new time and comment.
    const auto updates = worklogCalls(worklogId, "PUT");
    // Exactly one request shows that the tap was not sent twice, and it makes front() valid below.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.front().queryValue(QStringLiteral("adjustEstimate")), QStringLiteral("new"));
    EXPECT_EQ(updates.front().queryValue(QStringLiteral("newEstimate")), QStringLiteral("3h"));
    EXPECT_FALSE(updates.front().hasQueryItem(QStringLiteral("increaseBy")));
    // The body is checked apart from the stored worklog: it shows that the app itself sent 2h as
    // 7200 seconds.
    const boost::json::object sent = boost::json::parse(updates.front().body.toStdString()).as_object();
    EXPECT_EQ(sent.at("timeSpentSeconds").to_number<qint64>(), 7200) << updates.front().body.toStdString();
    const QString edited = rowScene(QStringLiteral("logWorkHistoryItem_1"));
    EXPECT_TRUE(edited.contains(u"\"2h\"")) << edited.toStdString();
    EXPECT_FALSE(edited.contains(u"\"1h 30m\"")) << edited.toStdString();

    // Swiped left: the delete screen, increasing the estimate by 1h.
    ASSERT_NO_FATAL_FAILURE(swipe(QStringLiteral("logWorkHistoryItem_1"), -300));
    ASSERT_TRUE(on(QStringLiteral("deleteWorkLogHistoryScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("deleteWorklogIncreaseBy")));
    ASSERT_NO_FATAL_FAILURE(tickBoxes());
    // A mistyped amount cleared with the field's button.
    type(QStringLiteral("deleteWorklogIncreaseBy"), QStringLiteral("2h"));
    tap(QStringLiteral("deleteWorklogIncreaseByClear"));
    // The field has to be empty before typing again, or the 1h could end up beside what is left of
    // the 2h.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("deleteWorklogIncreaseBy"))->property("text").toString().isEmpty(); }));
    type(QStringLiteral("deleteWorklogIncreaseBy"), QStringLiteral("1h"));
    tap(QStringLiteral("deleteWorklogAction"));
    ASSERT_TRUE(on(QStringLiteral("logWorkHistoryScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryEmpty")));
    EXPECT_TRUE(worklogs().empty());
    // The 3h left by the edit plus the typed 1h: 10800 + 3600 = 14400.
    EXPECT_EQ(seconds("timeestimate"), 14400);
    // One delete of that worklog, raising the estimate by the typed amount; no row is left.
    const auto deletes = worklogCalls(worklogId, "DELETE");
    // As with the update, a single request rules out a repeated delete and guards front().
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.front().queryValue(QStringLiteral("adjustEstimate")), QStringLiteral("manual"));
    EXPECT_EQ(deletes.front().queryValue(QStringLiteral("increaseBy")), QStringLiteral("1h"));
    EXPECT_FALSE(shownItem(QStringLiteral("logWorkHistoryItem_1")));
    expectScene(QStringLiteral("deleted"));

    // The empty page pulled down loads again; the add button opens the Log Work screen, and
    // the history loads again once it is closed.
    int gets = historyGets();
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("logWorkHistoryEmpty"), 200));
    // Exactly one more GET is expected, and the empty page has to be back, so the load has
    // finished before the next step.
    ASSERT_TRUE(waitUntil([&] { return historyGets() == gets + 1 && shownItem(QStringLiteral("logWorkHistoryEmpty")); }));
    // Counted afresh, so that the reload just seen is not taken for the one that follows closing
    // the Log Work screen.
    gets = historyGets();
    tap(QStringLiteral("logWorkHistoryAdd"));
    ASSERT_TRUE(on(QStringLiteral("logWorkScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkBack")));
    tap(QStringLiteral("logWorkBack"));
    ASSERT_TRUE(on(QStringLiteral("logWorkHistoryScreen")));
    // Nothing was logged this time: closing the screen is enough to reload the history.
    ASSERT_TRUE(waitUntil([&] { return historyGets() == gets + 1 && shownItem(QStringLiteral("logWorkHistoryEmpty")); }));
    tap(QStringLiteral("logWorkHistoryBack"));
    ASSERT_TRUE(on(QStringLiteral("home")));
}

} // namespace
