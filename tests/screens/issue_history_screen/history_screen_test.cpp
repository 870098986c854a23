/*
 * Opens the history screen inside the app's real root QML and checks what a user sees and does
 * there: the layout of long values, a failed read with its retry, and pulling down to read again.
 * The fixture signs a user in, prepares the navigator and loads the main view; each test then
 * pushes the history screen by name. Items are found by object name and driven with simulated
 * mouse events, while the fake server's request count proves whether the history was read again.
 * Changelogs and faults are put in place before the push, because opening the screen starts the
 * first read.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "qml/app_scope.h"
#include "qml/approved_scenes.h"
#include "qml/loaded_view.h"

#include "screens/issue_history_screen/issue_history_screens.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::waitUntil;

namespace {

// The history screen in the app's root view, opened by name as the card menu does.
class HistoryScreenTest : public IssueListSite
{
protected:
    // The QML loads last, after the session, the navigator and the engine are prepared, because
    // its bindings are evaluated as it loads. A fatal failure in here keeps the test body from
    // running.
    void SetUp() override
    {
        IssueListSite::SetUp();
        scope.app->session.currentUser = signedInUser();
        scope.app->api().resetSharedClient();
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // Searches the window anew on each call, so a wait can find items that are created later.
    // Callers test the result for null before they ask whether it is visible.
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }

    /// Drags the item down from near its top by 300, as a finger pulling to refresh.
    void pullDown(QQuickItem *shown)
    {
        ASSERT_TRUE(shown);
        // Starts at the middle of the width and 40 below the top, in scene coordinates, because
        // the mouse events go to the window and not to the item.
        const QPoint from = shown->mapToScene(QPointF(shown->width() / 2, 40)).toPoint();
        // The last argument is a delay in milliseconds ahead of the press, which sets it apart in
        // time from an earlier click, such as the one on the retry button.
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        // Ten steps of 30 make up the 300. Moving in small steps lets the view recognise a drag,
        // which a single jump might not.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, 30 * step));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, 300));
    }

    // Members are destroyed in reverse order: first the view, then the engine it was loaded with,
    // then the scope attached to that engine.
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

// Account ids are one long word: each value wraps within its own half of the card, the old
// one beside the new one from the same top line, with an arrow between them.
TEST_P(HistoryScreenTest, LongValuesWrapInTheirHalfOldBesideNew)
{
    (*jira->seed()->issue(QStringLiteral("TRL-1")))["changelog"] = boost::json::parse(R"({"startAt":0,"maxResults":1,"total":1,
        "histories":[{"id":"1","author":{"displayName":"Demo User"},"created":"2024-03-09T08:00:00.000+0000",
          "items":[{"field":"assignee","fromString":"Sam Okafor","from":"5c2e8b1f0a4d7e3b9c6f1a20",
                    "toString":"Demo User","to":"5b10ac8d82e05b22cc7d4ef5aa0c3d9e71b2f4a6"}]}]})");
    scope.app->navigator().push(issue_history_screens::screenName,
                                {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}, {QStringLiteral("title"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("historyTo")) && item(QStringLiteral("historyTo"))->isVisible(); }));
    QQuickItem *card = item(QStringLiteral("historyChange"));
    QQuickItem *from = item(QStringLiteral("historyFrom"));
    QQuickItem *to = item(QStringLiteral("historyTo"));
    QQuickItem *arrow = item(QStringLiteral("historyArrow"));
    // The arrow is left out here and checked further down, so the checks on wrapping still run
    // without it.
    ASSERT_TRUE(card && from && to);
    // An item can be visible before its layout has given it a size, and the comparisons below
    // would mean nothing at width 0.
    ASSERT_TRUE(waitUntil([&] { return to->width() > 0 && card->width() > 0; }));
    // Positions are mapped into the card, because x and y are relative to an item's own parent and
    // the items need not share one.
    const auto left = [&](QQuickItem *shown) { return shown->mapToItem(card, QPointF(0, 0)).x(); };
    const auto top = [&](QQuickItem *shown) { return shown->mapToItem(card, QPointF(0, 0)).y(); };
    for (QQuickItem *value : {from, to}) {
        // contentWidth is the width of the text as laid out, which can exceed the label's own
        // width. The half unit allows for fractional text metrics.
        EXPECT_LE(value->property("contentWidth").toReal(), value->width() + 0.5) << "a value drawn beyond its label";
        EXPECT_GT(value->property("lineCount").toInt(), 1) << "the long id wraps";
    }
    EXPECT_LE(left(to) + to->width(), card->width()) << "the new value runs out of the card";
    EXPECT_EQ(top(from), top(to));
    // The taller of the two values sets the height, and at most 20 may remain below it, so the
    // card cannot keep empty room for lines that are not there.
    EXPECT_LE(card->height(), std::max(top(from) + from->height(), top(to) + to->height()) + 20)
        << "the card is as tall as its change";
    // The readable name comes first and the raw id follows in brackets, which is what makes the
    // text long enough to wrap.
    EXPECT_EQ(from->property("text").toString(), QStringLiteral("Sam Okafor [5c2e8b1f0a4d7e3b9c6f1a20]"));
    ASSERT_TRUE(arrow);
    EXPECT_LT(left(from) + from->width(), left(arrow));
    EXPECT_LE(left(arrow) + arrow->width(), left(to));
    EXPECT_EQ(arrow->property("text").toString(), QStringLiteral("\u2192"));
}

// A failed read says so; its retry reads again and lists the changes under the issue's key,
// the title the screen falls back to without one of its own.
TEST_P(HistoryScreenTest, AFailureOffersARetryThatListsTheChangesUnderTheKey)
{
    (*jira->seed()->issue(QStringLiteral("TRL-1")))["changelog"] = boost::json::parse(R"({"startAt":0,"maxResults":1,"total":1,
        "histories":[{"id":"1","author":{"displayName":"Demo User"},"created":"2024-03-09T08:00:00.000-0500",
          "items":[{"field":"priority","fromString":"Low","from":"4","toString":"High","to":"2"}]}]})");
    const QString path = QStringLiteral("/rest/api/2/issue/TRL-1");
    // Only the first read fails, so the retry gets the changelog set above.
    jira->addFault("GET", path,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    scope.app->navigator().push(issue_history_screens::screenName, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("historyRetry")) && item(QStringLiteral("historyRetry"))->isVisible(); }));
    testing_support::expectScene(*view->window(), QStringLiteral("failed"));

    // Counted from here, so the checks below concern only what the retry and the pull add, not how
    // many requests the opening made.
    const qsizetype before = jira->requestsTo(path).size();
    QQuickItem *retry = item(QStringLiteral("historyRetry"));
    QTest::mouseClick(view->window(), Qt::LeftButton, {},
                      retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("historyList")) && item(QStringLiteral("historyList"))->isVisible(); }));
    EXPECT_EQ(jira->requestsTo(path).size(), before + 1);
    testing_support::expectScene(*view->window(), QStringLiteral("loaded"));

    // Pulled down past its top, the list reads the history again.
    pullDown(item(QStringLiteral("historyList")));
    // One request for the retry and one for the pull. The wait is needed because the request
    // leaves some time after the mouse is released.
    EXPECT_TRUE(waitUntil([&] { return jira->requestsTo(path).size() == before + 2; }));
}

// An issue without changes says so, and pulled down reads its history again.
TEST_P(HistoryScreenTest, AnIssueWithoutChangesIsReadAgainWhenPulled)
{
    // Neither a changelog nor a fault is set, so the first read succeeds with nothing to show.
    const QString path = QStringLiteral("/rest/api/2/issue/TRL-1");
    scope.app->navigator().push(issue_history_screens::screenName, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("historyEmpty")) && item(QStringLiteral("historyEmpty"))->isVisible(); }));
    const qsizetype before = jira->requestsTo(path).size();
    // The drag starts on the empty notice, which has to react to a pull just as the list does.
    pullDown(item(QStringLiteral("historyEmpty")));
    EXPECT_TRUE(waitUntil([&] { return jira->requestsTo(path).size() == before + 1; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(HistoryScreenTest);

} // namespace
