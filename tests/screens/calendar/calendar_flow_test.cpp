/*
 * Drives the app's Calendar tab by taps against a fake Cloud site and checks both what is shown
 * and which requests the site received. The fixture seeds the site in its constructor and sets the
 * clock in prepare(); each test then reaches the tab through openCalendar(). A test that needs the
 * first load to see changed issues or a held answer sets this up before opening the calendar. The
 * seed store also tells the tests which issue and day to tap, and waits stand between steps
 * because the app answers taps and requests asynchronously.
 */
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/bloc/bloc_base.h"
#include "support/await.h"
#include "support/fake_jira/calendar_routes.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QQuickItem>

#include <boost/json.hpp>

#include <algorithm>

using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// Takes the pointer that if_contains returns, so an absent field (null) and a value that is not
// text, such as a JSON null, both read as an empty string instead of failing.
QString textOf(const json::value *value)
{
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string())) : QString();
}

// The road by taps on the fake Cloud site, on the site's day (11 March 2024):
// signed in, Projects, the business project BP, its Calendar tab, a day, an issue.
class CalendarFlowTest : public ProjectAppFlowTest
{
protected:
    CalendarFlowTest()
    {
        useCloud();
        windowSize = QSize(400, 800);
        fake_jira::CalendarRoutes::seedIssues(site, 12);
    }

    void prepare() override
    {
        // The app's clock is set to the site's own time, so both agree on which day is today.
        scope->clock.setNowMs(site.now().toMSecsSinceEpoch());
    }

    /// Signs in, opens BP and taps its Calendar tab.
    void openCalendar()
    {
        // A failed ASSERT leaves just the function it stands in, so this wrapper is needed to stop
        // here too when signing in fails.
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
        tap(QStringLiteral("projectRow_others_BP"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tab0")));
        // The tab is found by its title, not by a fixed position. indexOf gives -1 when the title
        // is missing, and the check below then stops the test with the list of titles before it
        // could tap "tab-1".
        const qsizetype calendarTab = titles().indexOf(QStringLiteral("Calendar"));
        ASSERT_GE(calendarTab, 0) << titles().join(", ").toStdString();
        tap(QStringLiteral("tab%1").arg(calendarTab));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectCalendar")));
    }

    /// A BP issue of the store ending (on this field) on a March day other than today, with its day.
    std::pair<QString, QString> dueInMarch(const char *endField = "duedate")
    {
        for (const json::value &issue : site.seed()->issues) {
            const json::object &fields = issue.at("fields").as_object();
            // Ten characters keep the date part: "2024-03-20T09:00" would compare as "2024-03-20".
            // A missing field gives an empty string, which fails the test for March.
            const QString due = textOf(fields.if_contains(endField)).left(10);
            if (textOf(fields.at("project").as_object().if_contains("key")) == u"BP" && due.startsWith(u"2024-03")
                && due != u"2024-03-11")
                return {textOf(issue.as_object().if_contains("key")), due};
        }
        // No match gives two empty strings, so callers check the key before they build item names
        // from the pair.
        return {};
    }
};

TEST_F(CalendarFlowTest, ADaysIssueOpensItsDetailsAndAFilterSearchesAgain)
{
    ASSERT_NO_FATAL_FAILURE(openCalendar());
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarDays")));
    const auto [key, day] = dueInMarch();
    ASSERT_FALSE(key.isEmpty());
    tap(QStringLiteral("calendarDay_") + day);
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarIssue_") + key));
    tap(QStringLiteral("calendarIssue_") + key);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueDetails")));
    // The details page being shown does not say whose details they are; the navigator's last entry
    // must carry the key that was tapped.
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")), key);
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarDays")));

    // The status chip's sheet: a tick, and the search once it closes.
    const qsizetype searches = site.requestsTo(QStringLiteral("/rest/api/3/search/jql")).size();
    tap(QStringLiteral("calendarChip_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarFilterRow_0")));
    tap(QStringLiteral("calendarFilterCheck_0"));
    // The tick must have reached the check box before the sheet is closed, since the search is
    // built from what is ticked by then.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *check = shownItem(QStringLiteral("calendarFilterCheck_0"));
        return check && check->property("checked").toBool();
    }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(QStringLiteral("/rest/api/3/search/jql")).size() > searches; }));
    const QByteArray body = site.requestsTo(QStringLiteral("/rest/api/3/search/jql")).last().body;
    const json::value parsed = json::parse(std::string_view(body.constData(), size_t(body.size())));
    // Only the start of the clause is compared, so the test does not depend on which status stands
    // in the first row.
    EXPECT_TRUE(textOf(parsed.as_object().if_contains("jql")).contains(QStringLiteral("status in (")));
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarDays")));
}

TEST_F(CalendarFlowTest, ASiteWhoseCalendarEndsOnACustomFieldShowsItsDaysByThatField)
{
    // The site is changed before the calendar opens, so that its first load already works with
    // customfield_10017; dueInMarch() is then given the same field.
    fake_jira::CalendarRoutes::endOnCustomField(site);
    ASSERT_NO_FATAL_FAILURE(openCalendar());
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarDays")));
    const auto [key, day] = dueInMarch("customfield_10017");
    ASSERT_FALSE(key.isEmpty());
    tap(QStringLiteral("calendarDay_") + day);
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarIssue_") + key));
    QStringList jql;
    for (const auto &search : site.requestsTo(QStringLiteral("/rest/api/3/search/jql")))
        jql << textOf(json::parse(std::string_view(search.body.constData(), size_t(search.body.size()))).as_object().if_contains("jql"));
    // QStringList::contains compares whole strings, so one search must be exactly this query. All
    // searches are collected first, which leaves the order in which they are sent open.
    EXPECT_TRUE(jql.contains(QStringLiteral(R"(project = "BP" AND (cf[10015] is EMPTY AND cf[10017] is EMPTY))")))
        << jql.join(u'\n').toStdString();
}

TEST_F(CalendarFlowTest, ScheduleFromTheUnscheduledSheetDatesTheChosenIssue)
{
    ASSERT_NO_FATAL_FAILURE(openCalendar());
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarUnscheduledButton")));
    tap(QStringLiteral("calendarUnscheduledButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("unscheduledRows")));
    QQuickItem *rows = shownItem(QStringLiteral("unscheduledRows"));
    ASSERT_TRUE(rows);
    const QVariantList shown = rows->property("model").toList();
    ASSERT_FALSE(shown.isEmpty());
    const QString key = shown.first().toMap().value(QStringLiteral("key")).toString();
    tap(QStringLiteral("calendarIssue_") + key);
    ASSERT_TRUE(waitForItem(QStringLiteral("unscheduledSchedule")));
    tap(QStringLiteral("unscheduledSchedule"));
    ASSERT_TRUE(waitForItem(QStringLiteral("unscheduledDayPicker")));
    QQuickItem *picker = shownItem(QStringLiteral("unscheduledDayPicker"));
    // The picker's "picked" is invoked directly in place of a tap on a day. It carries local
    // midnight of 20 March, and the store must end with that same calendar day, unshifted by a
    // time zone.
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "picked", Q_ARG(QDateTime, QDateTime(QDate(2024, 3, 20), QTime(0, 0)))));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/3/bulk/issues/fields")).isEmpty(); }));
    // The task is asked about on the clock until it is complete.
    // Time passes while the task is asked about, until it is complete.
    ASSERT_TRUE(waitUntil([&] {
        // Each check moves the fake clock on by 50 ms, so timers that run on it can fire while the
        // test waits.
        scope->clock.advanceMs(50);
        return scope->app->dialogs().isOpen();
    }));
    // The count is exact: asking on after the task is complete, or stopping early, would change
    // it.
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/3/bulk/queue/10641")).size(), 3);
    EXPECT_EQ(scope->app->dialogs().title(), QStringLiteral("Success"));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Tickets scheduled successfully"));
    for (const json::value &issue : site.seed()->issues)
        if (textOf(issue.as_object().if_contains("key")) == key)
            EXPECT_EQ(textOf(issue.at("fields").as_object().if_contains("duedate")), QStringLiteral("2024-03-20"));
    scope->app->dialogs().dismiss();
}

TEST_F(CalendarFlowTest, TheUnscheduledButtonGoesWithTheLastUndatedIssue)
{
    // Every BP issue dated but one.
    json::object *undated = nullptr;
    // Keeps a pointer to the first undated BP issue's fields and dates the others. The pointer
    // stays good for the later write because this test adds and removes no issues in the store.
    for (json::value &issue : site.seed()->issues) {
        json::object &fields = issue.at("fields").as_object();
        if (textOf(fields.at("project").as_object().if_contains("key")) != u"BP" || !textOf(fields.if_contains("duedate")).isEmpty())
            continue;
        if (undated)
            fields["duedate"] = "2024-03-20";
        else
            undated = &fields;
    }
    ASSERT_TRUE(undated);
    ASSERT_NO_FATAL_FAILURE(openCalendar());
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *button = shownItem(QStringLiteral("calendarUnscheduledButton"));
        const auto labels = button ? button->findChildren<QQuickItem *>() : QList<QQuickItem *>();
        return std::any_of(labels.begin(), labels.end(), [](const QQuickItem *label) {
            return label->property("text").toString() == u"1 Unscheduled";
        });
    }));

    (*undated)["duedate"] = "2024-03-21";
    QQuickItem *screen = shownItem(QStringLiteral("projectCalendar"));
    const auto children = screen->findChildren<QObject *>();
    // The adapter is looked up by its class name as text, so the test needs neither its type nor
    // an object name.
    const auto adapter = std::find_if(children.begin(), children.end(),
                                      [](const QObject *child) { return child->inherits("CalendarAdapter"); });
    ASSERT_NE(adapter, children.end());
    ASSERT_TRUE(QMetaObject::invokeMethod(*adapter, "refresh"));
    // The month hides while it loads again: the button is looked at once it shows.
    ASSERT_TRUE(waitUntil([&] {
        return (*adapter)->property("kind").toString() == u"Loaded" && (*adapter)->property("unscheduledCount").toInt() == 0;
    }));
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarBody")));
    EXPECT_FALSE(shownItem(QStringLiteral("calendarUnscheduledButton")));
}

TEST_F(CalendarFlowTest, ClosingTheTabWithAnAnswerHeldEndsCleanly)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Added before the calendar opens, so the answer its loading waits for is held back until
    // release() is called.
    site.addFault("POST", QStringLiteral("/gateway/api/graphql/pq/{hash}"), fake_jira::Fault::normal().heldBy(hold));
    ASSERT_NO_FATAL_FAILURE(openCalendar());
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarLoading")));
    // Goes back only when a request is really being held, so that the tab closes in the middle of
    // its load.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    // The result is kept and asserted later, so the held answer is released and the faults are
    // cleared even when the project list does not come back.
    const bool back = waitForItem(QStringLiteral("projectRow_recent_BP"));
    hold->release();
    site.clearFaults();
    ASSERT_TRUE(back);
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
    // The calendar's load ended with its closing: no configuration read, no month searched.
    for (const auto &search : site.requestsTo(QStringLiteral("/rest/api/3/search/jql")))
        EXPECT_FALSE(search.body.contains("cf[10015]") || search.body.contains("duedate is EMPTY"));
}

} // namespace
