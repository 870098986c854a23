/*
 * Drives the AI chat through the app's own root QML view, against a fake Jira site and a fake AI
 * socket host. SetUp signs a user in, points the chat's socket at the fake host and loads the
 * view; a test then opens an issue, taps its AI entry, types a question and sends it. The host
 * answers with queued or pushed chunks, and the outcome is read from visible items, the drawn
 * bubbles and the seeded issue's stored comments. Requests, sockets and drawing are asynchronous,
 * so a step waits for its item or state before the next one uses it.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "drawn_markup.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "app_util/common_functions.h"
#include "network/web_socket_manager/ai_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include "support/await.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/test_certificates.h"
#include "support/qml_warnings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

using fake_jira::AiSocketHost;
using testing_support::waitUntil;

namespace {

// The chat as a person reaches it on a Cloud site: the issue's details, the
// action button's AI entry, a typed question, the streamed answer, and the
// answer added as a comment, in the app's root view offscreen.
class ChatWithAiFlowTest : public testing_support::WithoutQmlWarnings<IssueListSite>
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the user below takes its address and token from the
        // fake site.
        IssueListSite::SetUp();
        ASSERT_TRUE(host.start());
        // The endpoint is taken from host.host(), so the service is made after the host has
        // started; a failed start ends SetUp at the assertion above.
        ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
        User me;
        me.userId = 1;
        me.baseUrl = jira->baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.authenticationType = QStringLiteral("generate_token");
        me.authentication = QString::fromLatin1(jira->apiTokenAuthorization());
        me.isCloud = true;
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        // The app's own socket trusts only the system's authorities; the fake backend's comes from the test CA.
        ChatWithAiScreenServices &chat = *scope.services.get<ChatWithAiScreenServices>();
        // The factory reads the service and the session's user when it is called, so both must be
        // set by the time a chat opens.
        chat.webSocket = [this] { return CommonFunctions::getWebSocket(*ai, *scope.app->session.currentUser); };
        scope.app->navigator().reset(QStringLiteral("home"));
        // Attached before Main.qml is loaded into the same engine, so what the scope offers is
        // there while the root view is created.
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // Null means absent or hidden alike. The tests use both directions: they wait for non-null
    // until something appears, and for null until a sheet has closed.
    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = findItem(view->window()->contentItem(), name);
        return found && found->isVisible() ? found : nullptr;
    }
    bool waitForItem(const QString &name) const
    {
        return waitUntil([&] { return shown(name) != nullptr; });
    }
    // Clicks the window at the item's middle, so something lying over the item would take the
    // click instead. The assertion leaves only this method: a missing item is recorded as a
    // failure, but the calling test goes on.
    void tap(const QString &name)
    {
        QQuickItem *item = shown(name);
        ASSERT_TRUE(item) << name.toStdString();
        // For an item 40 wide and 20 high the local centre is (20, 10), which mapToScene turns
        // into the window's coordinates.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    /// What the bubble draws, written back as markup.
    QString bubbleText(int index) const { return drawnMarkup(bubbleDocument(shown(QStringLiteral("chatBubble%1").arg(index)))); }
    // Reads what the fake site holds, not what the app shows. Each body is serialised whole, so a
    // caller can search its text without knowing how the body is nested.
    QStringList commentBodies(const QString &key) const
    {
        QStringList bodies;
        const boost::json::object *issue = jira->seed()->issue(key);
        for (const boost::json::value &comment : issue->at("fields").at("comment").at("comments").as_array())
            bodies << QString::fromStdString(boost::json::serialize(comment.at("body")));
        return bodies;
    }

    // Members are destroyed in reverse order: the view goes first, then the engine and the scope,
    // so the socket service, its clock and the host outlive the chat that uses them.
    AiSocketHost host;
    ManualClock clock;
    std::optional<AIService> ai;
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

TEST_P(ChatWithAiFlowTest, AStreamedAnswerBecomesAComment)
{
    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("detailsAi")));
    tap(QStringLiteral("detailsAi"));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatEmptyView"))) << "an empty conversation shows its help";
    // The question may only be sent over an open socket, so the connection is awaited before a
    // reply is queued.
    ASSERT_TRUE(waitUntil([&] { return host.openConnections() == 1; }));
    EXPECT_EQ(host.handshakes().last().rawHeader("JIRA_URL"), jira->baseUrl().toString().toUtf8());
    EXPECT_FALSE(host.handshakes().last().rawHeader("JIRA_AUTH_X").isEmpty());

    // The answer streams in two parts; the second is held back.
    host.queueReply({AiSocketHost::chunk(QStringLiteral("Restart the **login** service"))});
    QQuickItem *input = shown(QStringLiteral("chatInputInput"));
    ASSERT_TRUE(input);
    // Key events go to the window's focused item, so without this the typed letters would not
    // reach the field.
    input->forceActiveFocus();
    for (const QChar c : QStringLiteral("Why?"))
        QTest::keyClick(view->window(), c.toLatin1());
    tap(QStringLiteral("chatInputIcon"));
    // Bubble 0 is the question and bubble 1 the answer. While bubble 1 does not exist yet,
    // bubbleText gives an empty string, so the poll simply goes on.
    ASSERT_TRUE(waitUntil([&] { return bubbleText(1) == QStringLiteral("Restart the **login** service"); }))
        << bubbleText(1).toStdString() << " prompts: " << host.prompts().size();
    // No finish has been sent, so the answer still counts as streaming: the send icon stands as
    // stop and the chips are off.
    EXPECT_EQ(shown(QStringLiteral("chatInputIconGlyph"))->property("name").toString(), QStringLiteral("stop"));
    EXPECT_FALSE(shown(QStringLiteral("chatChip0"))->isEnabled()) << "no chip while an answer streams";
    // Only the beginning is compared: the typed text, then the issue's data, whose content depends
    // on the seed.
    EXPECT_TRUE(host.prompts().last().startsWith(QStringLiteral("newMessage: Why? and here the issue data: {summary: ")));
    EXPECT_EQ(input->property("text").toString(), QString());

    // Pushes the held-back part over the open connection and ends the answer. Both chunks must
    // join in the one bubble, with no break between them.
    host.sendToAll({AiSocketHost::chunk(QStringLiteral(" and retry.")), AiSocketHost::finish()});
    // This button serves as the sign that the answer has ended; after it, the text and the other
    // controls are read without polling.
    ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1More")));
    EXPECT_EQ(bubbleText(1), QStringLiteral("Restart the **login** service and retry."));
    EXPECT_EQ(bubbleText(0), QStringLiteral("Why?"));
    EXPECT_TRUE(shown(QStringLiteral("chatBubble1Regenerate"))) << "the last answer can be regenerated";
    EXPECT_TRUE(shown(QStringLiteral("chatChip0"))->isEnabled());

    tap(QStringLiteral("chatBubble1More"));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatOption_addCommentFromResponse")));
    EXPECT_FALSE(shown(QStringLiteral("chatOption_addInternalCommentFromResponse")));
    tap(QStringLiteral("chatOption_addCommentFromResponse"));
    // The search includes the asterisks, so the answer's markup must reach the comment as plain
    // characters.
    ASSERT_TRUE(waitUntil([&] {
        return commentBodies(QStringLiteral("TRL-1")).join(QString()).contains(QStringLiteral("Restart the **login** service and retry."));
    }));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("chatOptionSheet")); })) << "the added comment closes the sheet";
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().isVisible(); }));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Comment added successfully"));

    // The copy icon puts the answer on the clipboard and says so.
    ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1Copy")));
    // Calls `clicked` through the meta-object instead of pressing the mouse, so the step does not
    // depend on what covers the icon.
    QMetaObject::invokeMethod(shown(QStringLiteral("chatBubble1Copy")), "clicked");
    // Waits for the text, not for visibility, because the toast about the added comment may still
    // be showing.
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().text() == u"Copied!"; })) << scope.app->toasts().text().toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Restart the **login** service and retry."));

    // The system back closes the answer's sheet.
    tap(QStringLiteral("chatBubble1More"));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatOption_addCommentFromResponse")));
    QTest::keyClick(view->window(), Qt::Key_Back);
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("chatOptionSheet")); }));
}

// An answer longer than the window: the conversation follows it to its end.
TEST_P(ChatWithAiFlowTest, AnAnswerLongerThanTheWindowIsFollowedToItsEnd)
{
    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("detailsAi")));
    tap(QStringLiteral("detailsAi"));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatEmptyView")));
    ASSERT_TRUE(waitUntil([&] { return host.openConnections() == 1; }));
    QStringList steps;
    for (int step = 1; step <= 40; ++step)
        steps << QStringLiteral("Step %1 of the fix.").arg(step);
    // Chunk and finish are queued together, so one prompt brings the whole answer and its end.
    host.queueReply({AiSocketHost::chunk(steps.join(QStringLiteral("\n\n"))), AiSocketHost::finish()});
    QQuickItem *input = shown(QStringLiteral("chatInputInput"));
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    for (const QChar c : QStringLiteral("How?"))
        QTest::keyClick(view->window(), c.toLatin1());
    tap(QStringLiteral("chatInputIcon"));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1More")));
    QQuickItem *conversation = shown(QStringLiteral("chatConversation"));
    ASSERT_TRUE(conversation);
    // Guards the next check: if the content fitted the view, atYEnd would be true without any
    // scrolling.
    ASSERT_TRUE(waitUntil([&] { return conversation->property("contentHeight").toReal() > 2 * conversation->height(); }));
    EXPECT_TRUE(waitUntil([&] { return conversation->property("atYEnd").toBool(); }))
        << conversation->property("contentY").toReal() << " of " << conversation->property("contentHeight").toReal();
    // The bubbles take the conversation's width, the question's and the answer's alike.
    for (const char *bubble : {"chatBubble0", "chatBubble1"})
        EXPECT_EQ(shown(QLatin1String(bubble))->width(), conversation->width()) << bubble;
}

INSTANTIATE_TEST_SUITE_P(Cloud, ChatWithAiFlowTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
