// A person signed in to the fake Data Center site logs Tempo time from an issue
// card's menu: the form, 1.5 hours typed and shown as 1h 30m, a worker found by
// name, an attribute chosen from the options its address serves, the form pulled
// down and loaded again, the person's own name picked back, saved; Tempo holds
// the worklog, and the timesheet's day shows it. Then the Tempo menu's tracker page starts a tracker.
#include "qml/app_flow_test.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "support/fake_jira/tempo_routes.h"

#include <QQuickItem>

#include <algorithm>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class LogTempoTimeFlowTest : public AppFlowTest
{
protected:
    LogTempoTimeFlowTest() { windowSize = QSize(400, 1400); }

    bool on(const QString &screen) const
    {
        return waitUntil([&] { return scope->app->navigator().currentName() == screen; });
    }

    /// The shown row of the worker search that names `name`.
    static QQuickItem *rowNamed(QQuickItem *from, const QString &name)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->property("modelData").toMap().value(QStringLiteral("title")).toString() == name)
            return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = rowNamed(child, name))
                return found;
        return nullptr;
    }

    /// Whether an item below `from` shows exactly this text.
    static bool textShown(QQuickItem *from, const QString &text)
    {
        if (!from || !from->isVisible())
            return false;
        if (from->property("text").toString() == text)
            return true;
        const QList<QQuickItem *> children = from->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return textShown(child, text); });
    }

    /// The worker search opened from the form, the query typed, the named user tapped.
    void pickWorker(const QString &query, const QString &name)
    {
        tap(topStillItem(QStringLiteral("logTempoTimeWorkerBox")));
        ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeWorkerSearch")));
        QObject *sheet = shownItem(QStringLiteral("logTempoTimeWorkerSearch"))->property("sheet").value<QObject *>();
        ASSERT_TRUE(sheet);
        for (const QChar c : query)
            QTest::keyClick(view->window(), c.toLatin1());
        ASSERT_EQ(sheet->property("text").toString(), query);
        scope->clock.advanceMs(BaseSearchBottomSheet::kDebounceMs);
        const QString path = QStringLiteral("/rest/api/2/user/picker");
        // The sheet's first load may still be on its way; its answer no longer counts.
        const auto asked = [&] {
            const auto requests = site.requestsTo(path);
            return std::any_of(requests.begin(), requests.end(),
                               [&](const auto &request) { return request.queryValue(QStringLiteral("query")) == query; });
        };
        ASSERT_TRUE(waitUntil([&] { return asked() && rowNamed(shownItem(QStringLiteral("logTempoTimeWorkerSearch")), name); }));
        tap(rowNamed(shownItem(QStringLiteral("logTempoTimeWorkerSearch")), name));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("logTempoTimeWorkerSearch")); }));
        EXPECT_TRUE(waitUntil([&] { return shownText(QStringLiteral("logTempoTimeWorkerName")) == name; }));
    }

    QString shownText(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }
};

TEST_F(LogTempoTimeFlowTest, LogsTempoTimeFromACardsMenu)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(scope->app->session.brandConfig);
    scope->app->session.brandConfig->showTempo = true;
    fake_jira::TempoStore &store = fake_jira::TempoRoutes::installation(site).store;
    const qsizetype before = store.worklogs().size();

    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    tap(topStillItem(QStringLiteral("cardMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("tempo"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_logTimeTempo")));
    tap(QStringLiteral("issueAction_logTimeTempo"));
    ASSERT_TRUE(on(QStringLiteral("logTempoTimeScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    ASSERT_TRUE(shownItem(QStringLiteral("tempoIssuePickerKey")));
    const QString key = shownItem(QStringLiteral("tempoIssuePickerKey"))->property("text").toString();
    EXPECT_FALSE(key.isEmpty()) << "the card's issue is picked";

    type(QStringLiteral("logTempoTimeDescriptionInput"), QStringLiteral("Pairing on login"));
    type(QStringLiteral("logTempoTimeWorkedInput"), QStringLiteral("1.5"));
    // Leaving the field shows the hours as a duration.
    shownItem(QStringLiteral("logTempoTimeDescriptionInput"))->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("logTempoTimeWorkedInput"))->property("text").toString() == QLatin1String("1h 30m");
    }));
    // The worker is found on the site by name.
    EXPECT_EQ(shownText(QStringLiteral("logTempoTimeWorkerName")), QStringLiteral("Demo User")) << "the account's own at first";
    ASSERT_NO_FATAL_FAILURE(pickWorker(QStringLiteral("Sam"), QStringLiteral("Sam Okafor")));

    // From and To open their time pickers, which hand back the form's own times.
    for (const char *field : {"logTempoTimeFrom", "logTempoTimeTo"}) {
        QQuickItem *box = findItem(shownItem(QLatin1String(field)), QStringLiteral("logTimeFieldBox"));
        ASSERT_TRUE(box) << field;
        tap(box);
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoTimeOk"))) << field;
        tap(QStringLiteral("tempoTimeOk"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoTimeOk")); })) << field;
    }
    EXPECT_EQ(shownText(QStringLiteral("logTempoTimeWorkedInput")), QStringLiteral("1h 30m")) << "the same times keep the worked time";

    // The Ticket attribute's options come from its own address on the site.
    tap(topStillItem(QStringLiteral("logTempoTimeAttribute2Box")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeAttribute2_1")));
    tap(QStringLiteral("logTempoTimeAttribute2_1"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("logTempoTimeAttribute2_1")); }));
    // Pulled down, the form asks Tempo again and keeps what was typed and picked.
    const qsizetype asked = site.requestsTo(QStringLiteral("/rest/api/2/mypermissions")).size();
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("logTempoTimeFields"), 250, 300));
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(QStringLiteral("/rest/api/2/mypermissions")).size() > asked; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    EXPECT_EQ(shownText(QStringLiteral("logTempoTimeWorkedInput")), QStringLiteral("1h 30m"));
    EXPECT_EQ(shownText(QStringLiteral("logTempoTimeWorkerName")), QStringLiteral("Sam Okafor"));
    // Picked again, the time goes to the person's own timesheet.
    ASSERT_NO_FATAL_FAILURE(pickWorker(QStringLiteral("Demo"), QStringLiteral("Demo User")));
    tap(QStringLiteral("logTempoTimeSave"));
    ASSERT_TRUE(waitUntil([&] { return store.worklogs().size() == before + 1; }));
    EXPECT_EQ(store.worklogs().last().seconds, 5400);
    EXPECT_EQ(store.worklogs().last().worker, QStringLiteral("JIRAUSER10000"));
    const auto posted = site.requestsTo(QStringLiteral("/rest/tempo-timesheets/4/worklogs"));
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_TRUE(posted.last().body.contains("\"value\":\"Review\"")) << posted.last().body.toStdString();
    EXPECT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QLatin1String("Log time added successfully"); }));
    EXPECT_TRUE(on(QStringLiteral("logTempoTimeScreen"))) << "the form stays";

    // The date's cross takes the day away: the field asks for one, and a save says so.
    tap(QStringLiteral("logTempoTimeDateClear"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("logTempoTimeDateClear")); }));
    QQuickItem *date = shownItem(QStringLiteral("logTempoTimeDate"));
    ASSERT_TRUE(date);
    QQuickItem *dateText = findItem(date, QStringLiteral("simpleDateText"));
    ASSERT_TRUE(dateText);
    EXPECT_EQ(dateText->property("text").toString(), QStringLiteral("Select a date"));
    tap(QStringLiteral("logTempoTimeSave"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Please select a date."));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_EQ(store.worklogs().size(), before + 1) << "nothing more was sent";
    // The cross takes the issue away, and a save asks for one.
    tap(QStringLiteral("tempoIssuePickerClear"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoIssuePickerKey")); }));
    tap(QStringLiteral("logTempoTimeSave"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Please choose a ticket."));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    tap(QStringLiteral("tempoBack"));
    ASSERT_TRUE(on(QStringLiteral("home")));

    // The timesheet's day shows the worklog.
    scope->services.get<TempoServices>()->setHomeScreen(HomePages::fresh(QStringLiteral("tempoTimesheets")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListCards")));
    EXPECT_TRUE(waitUntil([&] { return textShown(shownItem(QStringLiteral("tempoListCards")), QStringLiteral("Pairing on login")); }))
        << "the list shows the logged worklog";
}

TEST_F(LogTempoTimeFlowTest, TheTrackerPageStartsATracker)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    scope->services.get<TempoServices>()->setHomeScreen(HomePages::fresh(QStringLiteral("tempoMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTracker")));
    tap(QStringLiteral("tempoTracker"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTrackTime")));
    tap(QStringLiteral("tempoTrackTime"));
    EXPECT_TRUE(shownItem(QStringLiteral("tempoTrackTime"))) << "no issue, no tracker";
    type(QStringLiteral("tempoTrackerIssueInput"), QStringLiteral("TRL"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTrackerResult_TRL-1")));
    tap(QStringLiteral("tempoTrackerResult_TRL-1"));
    type(QStringLiteral("tempoTrackerDescriptionInput"), QStringLiteral("Review"));
    tap(QStringLiteral("tempoTrackTime"));
    ASSERT_TRUE(waitForItem(QStringLiteral("stopwatchStrip")));
    EXPECT_TRUE(waitForItem(QStringLiteral("tempoMyWork"))) << "the menu is the page again";
}

} // namespace
