/*
 * Drives the counts of replies, socket bytes and animations with actual requests, loopback sockets
 * and QML items, and checks them at each stage. Requests go from the fixture's manager to a fake
 * Jira site, whose faults delay an answer, hold it or never send it. The settle tests add a window
 * to that fixture and call settleShot while something is or is not on its way. The counts cover
 * the whole main thread, so an exact one, such as a single reply, needs every earlier reply to be
 * finished or gone.
 */
#include "qml/work_in_flight.h"

#include "qml/shot_checks.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/withheld_answers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// What a shot waits for before it is taken: the answers on their way, told apart from the
// ones a test keeps back, and the animations that move what is shown.
namespace {

using testing_support::animationsRunning;
using testing_support::repliesInFlight;
using testing_support::socketBytesInFlight;
using testing_support::waitUntil;
using testing_support::withheldAnswers;

class WorkInFlightTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(site.start()); }

    // The caller owns the reply. Each test keeps it in a local, so it is gone, and out of the
    // counts, before the fixture's manager is destroyed.
    std::unique_ptr<QNetworkReply> get(const char *path)
    {
        return std::unique_ptr<QNetworkReply>(manager.get(QNetworkRequest(site.baseUrl().resolved(QUrl(path)))));
    }

    // For addFault; inside get() the parameter of the same name hides it. A fault only meets the
    // request if both spell the same path.
    const QString path = QStringLiteral("/rest/api/2/serverInfo");
    // Declared before the manager, so it is destroyed after it and outlives the client side of the
    // connections.
    fake_jira::FakeJira site;
    QNetworkAccessManager manager;
};

TEST_F(WorkInFlightTest, AnAnswerOnItsWayIsCountedUntilItHasCome)
{
    const auto reply = get("/rest/api/2/serverInfo");
    // Asked before the event loop has run again, so the answer cannot have been handled yet.
    EXPECT_EQ(repliesInFlight(), 1);
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(repliesInFlight(), 0);
    EXPECT_EQ(withheldAnswers(), 0);
}

TEST_F(WorkInFlightTest, AHeldAnswerIsWithheldUntilItsRelease)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", path, fake_jira::Fault::normal().heldBy(hold));
    const auto reply = get("/rest/api/2/serverInfo");
    ASSERT_TRUE(waitUntil([&] { return withheldAnswers() == 1; }));
    EXPECT_EQ(repliesInFlight(), 1);
    // Kept back on purpose: once the request has been read, nothing else is on its way.
    EXPECT_TRUE(waitUntil([] { return !socketBytesInFlight(); }));
    hold->release();
    // Checked without a wait: the count has to drop within release() itself, while the answer
    // still has to travel to the reply.
    EXPECT_EQ(withheldAnswers(), 0);
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(repliesInFlight(), 0);
}

TEST_F(WorkInFlightTest, AnAnswerNeverSentIsWithheldWhileItsConnectionLasts)
{
    site.addFault("GET", path, fake_jira::Fault::neverAnswer());
    const auto reply = get("/rest/api/2/serverInfo");
    ASSERT_TRUE(waitUntil([&] { return withheldAnswers() == 1; }));
    EXPECT_EQ(repliesInFlight(), 1);
    reply->abort();
    // abort() finishes the reply before it returns, so this needs no wait. The site learns of the
    // closed connection later, through the event loop, hence the wait below.
    EXPECT_EQ(repliesInFlight(), 0);
    EXPECT_TRUE(waitUntil([] { return withheldAnswers() == 0; }));
}

/// A window showing one QML item, for the shot's settle.
class SettleShotTest : public WorkInFlightTest
{
protected:
    // The graphics API has to be chosen before a window starts its scene graph. This runs before
    // the fixture, and with it the window member, is constructed.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Returns null after a recorded failure, since ASSERT macros cannot be used in a function that
    // returns a value; callers assert on the result. The import takes the first line, so QML
    // errors are reported one line further down than in `qml`.
    QQuickItem *show(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n" + qml, QUrl("qrc:/settled.qml"));
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        window.resize(200, 100);
        // Sets the visual parent only: `item` still owns the object and deletes it.
        item->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // As the app's window gives its engine (once shown): views made asynchronously are made
        // between its frames.
        engine.setIncubationController(window.incubationController());
        EXPECT_TRUE(engine.incubationController());
        return item.get();
    }

    // Destroyed in reverse order: the item leaves its window first, and the engine that made it
    // goes last.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
};

TEST_F(SettleShotTest, AStillScreenSettles)
{
    ASSERT_TRUE(show("Text { text: \"still\" }"));
    EXPECT_TRUE(testing_support::settleShot(window, testing_support::kDefaultWait));
}

TEST_F(SettleShotTest, DoesNotWaitForAWithheldAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", path, fake_jira::Fault::normal().heldBy(hold));
    ASSERT_TRUE(show("Text { text: \"loading\" }"));
    const auto reply = get("/rest/api/2/serverInfo");
    ASSERT_TRUE(waitUntil([&] { return withheldAnswers() == 1; }));
    EXPECT_TRUE(testing_support::settleShot(window, testing_support::kDefaultWait));
    // Still running after the settle, so the settle did not get its result by waiting the answer
    // out.
    EXPECT_TRUE(reply->isRunning());
}

TEST_F(SettleShotTest, WaitsForAnAnswerOnItsWay)
{
    // Late, as a loaded machine makes an answer: later than the screen stays the same.
    site.addFault("GET", path, fake_jira::Fault::normal().after(std::chrono::milliseconds(400)));
    QQuickItem *text = show("Text { text: \"waiting\" }");
    ASSERT_TRUE(text);
    const auto reply = get("/rest/api/2/serverInfo");
    // The text is the connection's context, so the lambda is dropped with the item. It reads
    // "answered" below only if the settle lasted past the 400 ms delay.
    QObject::connect(reply.get(), &QNetworkReply::finished, text, [text] { text->setProperty("text", "answered"); });
    EXPECT_TRUE(testing_support::settleShot(window, testing_support::kDefaultWait));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("answered"));
}

TEST_F(SettleShotTest, WaitsForAnAnimationOfAShownItemToEnd)
{
    QQuickItem *box = show("Rectangle { width: 10; height: 10\n"
                           " NumberAnimation on x { from: 0; to: 50; duration: 400; running: true } }");
    ASSERT_TRUE(box);
    EXPECT_TRUE(testing_support::settleShot(window, testing_support::kDefaultWait));
    // The end value exactly: a shot taken during the 400 ms would find x somewhere between 0 and
    // 50.
    EXPECT_EQ(box->x(), 50);
    EXPECT_FALSE(animationsRunning());
}

// Follows one request of 18 bytes through the three places where it counts: the client's write
// buffer, the kernel, and the accepted socket's read buffer.
TEST(SocketBytesInFlight, SentBytesAreOnTheirWayUntilTheyAreRead)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(client.waitForConnected(int(testing_support::kDefaultWait.count())));
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    EXPECT_FALSE(socketBytesInFlight());

    client.write("GET / HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(socketBytesInFlight()); // not sent yet
    // Written without the event loop, so that the accepted socket has read none of it yet.
    ASSERT_TRUE(client.waitForBytesWritten(int(testing_support::kDefaultWait.count())));
    // With both Qt buffers empty, only the question to the kernel can still answer true below.
    ASSERT_EQ(client.bytesToWrite(), 0);
    ASSERT_EQ(accepted->bytesAvailable(), 0);
    EXPECT_TRUE(socketBytesInFlight()); // come, and waiting in the kernel
    ASSERT_TRUE(waitUntil([&] { return accepted->bytesAvailable() > 0; }));
    EXPECT_TRUE(socketBytesInFlight());
    EXPECT_EQ(accepted->readAll(), QByteArray("GET / HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(socketBytesInFlight());
}

// One animation and the answer expected once its item is in an exposed window.
struct AnimationCase
{
    const char *name;
    const char *properties; // of a long animation
    bool shown;
    bool counts;
};

class AnimationsRunningTest : public testing::TestWithParam<AnimationCase>
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// The 100 s duration keeps a running animation from ending during the test, so only its loops and
// its item's visibility decide.
TEST_P(AnimationsRunningTest, CountsWhatMovesAShownItemAndEnds)
{
    const AnimationCase &c = GetParam();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nRectangle { width: 40; height: 40; visible: ") +
                          (c.shown ? "true" : "false") +
                          "\n NumberAnimation on x { from: 0; to: 100; duration: 100000; " +
                          c.properties + " }\n}",
                      QUrl("qrc:/animated.qml"));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(item) << component.errorString().toStdString();
    // Holds for the running cases too: the item has no window, so nothing shown moves.
    EXPECT_FALSE(animationsRunning()); // not in a window yet
    QQuickWindow window;
    window.resize(100, 100);
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(animationsRunning(), c.counts);
    // Deleting the item deletes its animation, which the removal hook then takes out of the
    // counted set.
    item.reset();
    EXPECT_FALSE(animationsRunning());
}

// The names become parts of test names, so they must be unique and use only letters, digits and
// underscores. Three loops still end and count; Animation.Infinite is negative and does not.
const AnimationCase kAnimations[] = {
    {"ends_on_a_shown_item", "running: true", true, true},
    {"loops_a_few_times", "running: true; loops: 3", true, true},
    {"loops_for_ever", "running: true; loops: Animation.Infinite", true, false},
    {"on_a_hidden_item", "running: true", false, false},
    {"stopped", "running: false", true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnimationsRunningTest, testing::ValuesIn(kAnimations),
                         [](const testing::TestParamInfo<AnimationCase> &info) { return info.param.name; });

} // namespace
