/*
 * Taps and types through the watchers screen and checks the rows shown, the toasts and the
 * requests that reach the fake site. Two tests open it through openWatchers, which returns once
 * the first row is there; another uses pushForResult to read what the screen hands back, and one
 * creates the QML component alone to catch it before any answer. Answers come in through the event
 * loop, so the tests wait for a condition before they look at its effects.
 */
#include "qml/app_flow_test.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "support/fake_jira/fault.h"

#include <QQmlComponent>
#include <QCoroTask>
#include <QQuickItem>

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::waitUntil;

// The watchers screen in the signed-in app on the fake Data Center site, where the demo
// user watches TRL-1: the eyes remove and add watchers with their toasts, a refused one
// says so, and the search asks the site for the word typed once it rests.
class WatchersScreenFlowTest : public AppFlowTest
{
protected:
    WatchersScreenFlowTest() { windowSize = QSize(400, 800); }

    // Each step needs the one before: signing in brings up the home bar, and only then is the
    // screen pushed. A fatal failure in here leaves just this function, so callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE as well.
    void openWatchers()
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
        scope->app->navigator().push(QStringLiteral("watchersScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        ASSERT_TRUE(waitForItem(QStringLiteral("watcherRow_0")));
    }
    // A row that is not shown gives an empty map, in which "watching" reads as false; loops over
    // the rows and checks for the end of the list build on this.
    QVariantMap row(int index) const
    {
        QQuickItem *item = shownItem(QStringLiteral("watcherRow_%1").arg(index));
        return item ? item->property("modelData").toMap() : QVariantMap();
    }
    QString toast() const { return scope->app->toasts().text(); }
    // The same path takes DELETE to remove a watcher and POST to add one, so the path alone would
    // not tell them apart.
    int requestsOf(const QByteArray &method, const QString &path) const
    {
        int found = 0;
        for (const auto &request : site.requestsTo(path))
            found += request.method == method;
        return found;
    }

    const QString watchersPath = QStringLiteral("/rest/api/2/issue/TRL-1/watchers");
};

// Before its first answer the screen says it has not started.
TEST_F(WatchersScreenFlowTest, TheScreenBeforeItsFirstAnswerSaysItsInitialState)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/IssueWatchers/qml/WatchersScreen.qml")));
    // The issue key is passed at creation so that the screen has it by the time it is complete.
    std::unique_ptr<QObject> screen(component.createWithInitialProperties({{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}}));
    ASSERT_TRUE(screen) << component.errorString().toStdString();
    // The start event is queued: the first frame shows the component's first state.
    auto *initial = screen->findChild<QQuickItem *>(QStringLiteral("watchersInitial"));
    ASSERT_TRUE(initial);
    // No events have been processed since the screen was created, so the queued start cannot have
    // run yet. The wait further down lets it run.
    EXPECT_TRUE(initial->property("visible").toBool());
    EXPECT_EQ(initial->property("text").toString(), QStringLiteral("Initial State"));
    ASSERT_TRUE(waitUntil([&] { return !initial->property("visible").toBool(); })) << "the first request moves it on";
}

TEST_F(WatchersScreenFlowTest, TheEyesRemoveAndAddWithTheirToastsAndARefusalSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(openWatchers());
    const QVariantMap me = row(0);
    ASSERT_TRUE(me.value(QStringLiteral("watching")).toBool()) << "the watcher comes first";
    // Kept from the first look, because both toasts are expected to name this person after the row
    // has changed.
    const QString name = me.value(QStringLiteral("name")).toString();

    tap(QStringLiteral("watcherEye_0"));
    ASSERT_TRUE(waitUntil([&] { return toast() == QStringLiteral("Success, ") + name + QStringLiteral(" Removed successfully"); }))
        << toast().toStdString();
    EXPECT_EQ(requestsOf("DELETE", watchersPath), 1);
    ASSERT_TRUE(waitUntil([&] { return !row(0).value(QStringLiteral("watching")).toBool(); })) << "the row stays in place";

    site.addFault("POST", watchersPath,
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No permission"))).times(1));
    // The same eye now asks for an add, since the row no longer watches; that POST meets the fault
    // set above.
    tap(QStringLiteral("watcherEye_0"));
    ASSERT_TRUE(waitUntil([&] {
        return toast() == QStringLiteral("Error, ") + name + QStringLiteral(" \n Couldn't be added");
    })) << toast().toStdString();
    EXPECT_EQ(scope->app->toasts().kind(), Toasts::Kind::Error);
    EXPECT_FALSE(row(0).value(QStringLiteral("watching")).toBool()) << "a refused add changes nothing";
}

// The back arrow hands the watchers as they now stand to the screen that opened it.
TEST_F(WatchersScreenFlowTest, BackHandsTheWatchersAsTheyStandToTheScreenThatOpenedIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    // The screen opens at this call, while the task stays pending until the screen is closed. It
    // has to be kept and awaited later for the result.
    QCoro::Task<QVariant> result =
        scope->app->navigator().pushForResult(QStringLiteral("watchersScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("watcherRow_0")));
    const QString name = row(0).value(QStringLiteral("name")).toString();
    // The watchers are listed first.
    qsizetype watchingBefore = 0;
    // Counts the leading rows that watch and stops at the first one that does not, or past the end
    // of the list. With a single watcher it gives 1, and the list handed back must then be empty.
    while (row(int(watchingBefore)).value(QStringLiteral("watching")).toBool())
        ++watchingBefore;
    ASSERT_GE(watchingBefore, 1);
    tap(QStringLiteral("watcherEye_0"));
    // Going back before the removal has succeeded could hand over the list as it was before.
    ASSERT_TRUE(waitUntil([&] { return toast().startsWith(QStringLiteral("Success, ") + name); })) << toast().toStdString();

    tap(QStringLiteral("watchersBack"));
    const std::optional<QVariant> popped = testing_support::await(std::move(result));
    // The result is JSON text in a string, so its type is checked before it is parsed.
    ASSERT_TRUE(popped && popped->typeId() == QMetaType::QString);
    const boost::json::value watchers = boost::json::parse(popped->toString().toStdString());
    ASSERT_TRUE(watchers.is_array());
    QStringList names;
    for (const boost::json::value &watcher : watchers.as_array())
        names << QString::fromUtf8(watcher.at("displayName").as_string().c_str());
    EXPECT_FALSE(names.contains(name)) << names.join(u',').toStdString();
    EXPECT_EQ(names.size(), watchingBefore - 1) << "every other watcher is handed back";
}

TEST_F(WatchersScreenFlowTest, TheSearchAsksForTheWordOnceTypingRests)
{
    ASSERT_NO_FATAL_FAILURE(openWatchers());
    const QString users = QStringLiteral("/rest/api/2/user/search");
    // Opening the screen may already have asked this path, so the checks count from here.
    const qsizetype before = site.requestsTo(users).size();
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("watchersSearch"), QStringLiteral("alex")));
    // The clock moves only by hand: at 999 ms nothing may be sent, and one more millisecond
    // completes the second of rest that starts the search.
    scope->clock.advanceMs(999);
    // Gives a search that started too early the chance to run, so that the count below would show
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(site.requestsTo(users).size(), before) << "no search while the word may still change";
    scope->clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(users).size() == before + 1; }));
    EXPECT_EQ(site.requestsTo(users).constLast().queryValue(QStringLiteral("username")), QStringLiteral("alex"));
    // The request is recorded before its answer is shown, so the list is waited for separately:
    // one matching row and none after it.
    ASSERT_TRUE(waitUntil([&] {
        return row(0).value(QStringLiteral("name")).toString() == QStringLiteral("Alex Rivera") && row(1).isEmpty();
    })) << row(0).value(QStringLiteral("name")).toString().toStdString();
}

} // namespace
