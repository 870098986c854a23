#include "network/extensions/jql.h"

#include "core_widgets/attachments/attachment_sheet.h"
#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/qml_warnings.h"

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in, opens a card's menu on their list, assigns the issue
// to nobody from the picker, then moves it on from its status.
class IssueActionsFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    IssueActionsFlowTest() { windowSize = QSize(400, 800); }

    QString keyOf(QQuickItem *item) const
    {
        while (item && !item->property("card").isValid())
            item = item->parentItem();
        return item ? item->property("card").toMap().value(QStringLiteral("key")).toString() : QString();
    }

    QList<fake_jira::RecordedRequest> requests(const QByteArray &method, const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : site.requestsTo(path)) {
            if (request.method == method)
                found << request;
        }
        return found;
    }
};

TEST_F(IssueActionsFlowTest, ACardsMenuAssignsAndItsStatusMovesIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    QQuickItem *menu = topStillItem(QStringLiteral("cardMenu"));
    const QString key = keyOf(menu);
    ASSERT_FALSE(key.isEmpty());
    tap(menu);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));

    // The search keeps what matches; "Assign" is among what "ASS" keeps.
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("ASS"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_assign")));
    EXPECT_FALSE(shownItem(QStringLiteral("issueAction_edit")));
    tap(QStringLiteral("issueAction_assign"));

    ASSERT_TRUE(waitForItem(QStringLiteral("assignee_0")));
    // Every name starts at one x beside its picture, "Unassigned" and the people alike.
    ASSERT_TRUE(waitForItem(QStringLiteral("assignee_2")));
    const auto nameLeft = [&](int row) {
        QQuickItem *name = findItem(shownItem(QStringLiteral("assignee_%1").arg(row)), QStringLiteral("assigneeName"));
        return name ? name->mapToScene(QPointF(0, 0)).x() : -1.0;
    };
    EXPECT_GT(nameLeft(0), 35);
    for (int row : {1, 2})
        EXPECT_EQ(nameLeft(row), nameLeft(0)) << "row " << row;
    tap(QStringLiteral("assignee_0"));
    const QString assigneePath = QStringLiteral("/rest/api/2/issue/%1/assignee").arg(key);
    ASSERT_TRUE(waitUntil([&] { return !requests("PUT", assigneePath).isEmpty(); }));
    const auto body = boost::json::parse(requests("PUT", assigneePath).last().body.toStdString());
    EXPECT_TRUE(body.at("name").is_null()) << "Unassigned sends null, never \"-1\"";
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issue(key)->at("fields").at("assignee").is_null(); }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));

    // The status chip opens the picker; a transition moves the issue.
    fake_jira::SeedData &seed = *site.seed();
    const QString before = QString::fromStdString(std::string(seed.issue(key)->at("fields").at("status").at("id").as_string()));
    QQuickItem *status = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        status = shownItem(QStringLiteral("cardStatus"));
        return status && keyOf(status) == key;
    }));
    tap(status);
    ASSERT_TRUE(waitForItem(QStringLiteral("transition_0")));
    tap(QStringLiteral("transition_0"));
    ASSERT_TRUE(waitUntil([&] {
        return QString::fromStdString(std::string(seed.issue(key)->at("fields").at("status").at("id").as_string())) != before;
    }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
}

// A roomy card's counters: the comment count opens the issue's comments as a page and
// the card is reloaded once it closes; the attachment count opens the attachment sheet.
// Neither counts as a tap on the card.
TEST_F(IssueActionsFlowTest, ACardsCountersOpenTheCommentsAndTheAttachments)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // A counter in the window, once its card stands still: the list also makes cards below its
    // edge, and lays its first page out again as its other answers come.
    QQuickItem *comments = nullptr;
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] { return (comments = topShownItem(QStringLiteral("cardCommentsCounter"))) && still.still(comments); }));
    const QString key = keyOf(comments);
    ASSERT_FALSE(key.isEmpty());
    tap(comments);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("commentsList"); }))
        << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
    EXPECT_EQ(scope->app->navigator().depth(), 2) << "the issue's details did not open as well";

    const qsizetype searchesBefore = site.requestsTo(QStringLiteral("/rest/api/2/search")).size();
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(QStringLiteral("/rest/api/2/search")).size() > searchesBefore; }));
    const auto reload = boost::json::parse(site.requestsTo(QStringLiteral("/rest/api/2/search")).last().body.toStdString());
    EXPECT_EQ(reload.at("jql"), boost::json::value((QStringLiteral("key in (") + Jql::quote(key) + QLatin1Char(')')).toStdString())) << "the card's issue is read again";

    ASSERT_TRUE(waitForItem(QStringLiteral("cardAttachmentsCounter")));
    QQuickItem *attachments = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        attachments = topShownItem(QStringLiteral("cardAttachmentsCounter"));
        return attachments && keyOf(attachments) == key;
    }));
    tap(attachments);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("attachmentSheet"); }))
        << scope->app->navigator().currentName().toStdString();
    // The sheet itself shows, with its choices, and offers nothing to upload yet.
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentChoiceIcon:attachFile")));
    const auto *sheet = qvariant_cast<AttachmentSheet *>(scope->app->navigator().entries().last().arguments.value(QStringLiteral("sheet")));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->count(), 0);
    EXPECT_EQ(scope->app->navigator().depth(), 2) << "one sheet, over the list";
}

// From a card's menu to the issue's history and back, then to its watchers,
// where one more user starts watching in place.
TEST_F(IssueActionsFlowTest, ACardsMenuOpensTheHistoryAndTheWatchers)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    QQuickItem *menu = topStillItem(QStringLiteral("cardMenu"));
    const QString key = keyOf(menu);
    tap(menu);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("hist"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_history")));
    tap(QStringLiteral("issueAction_history"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("historyScreen"); }));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("historyEmpty")) || shownItem(QStringLiteral("historyList")); }));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/2/issue/") + key).size(), 1) << "one request per opening";
    tap(QStringLiteral("historyBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));

    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    tap(topStillItem(QStringLiteral("cardMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("watchers"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_addWatchers")));
    tap(QStringLiteral("issueAction_addWatchers"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("watchersScreen"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("watcherRow_0")));
    const QString watchersPath = QStringLiteral("/rest/api/2/issue/%1/watchers").arg(key);
    const auto stored = [&] { return site.seed()->issue(key)->at("fields").at("watches").at("watchers").as_array().size(); };
    const size_t before = stored();
    // The last row is a user who does not watch yet.
    int last = 0;
    while (shownItem(QStringLiteral("watcherRow_%1").arg(last + 1)))
        ++last;
    tap(QStringLiteral("watcherEye_%1").arg(last));
    ASSERT_TRUE(waitUntil([&] { return stored() != before; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("watcherEye_%1").arg(last)));
    tap(QStringLiteral("watchersBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    EXPECT_FALSE(site.requestsTo(watchersPath).isEmpty());
}

// On an issue's details, the action button's "More" opens the same sheet,
// whose "Add remote link" opens the form; an address and its text add the link.
TEST_F(IssueActionsFlowTest, TheDetailsActionButtonAddsAWebLink)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    QQuickItem *card = clickTopCard();
    ASSERT_TRUE(card);
    const QString key = keyOf(card);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("speedDialButton"))) << "the button shows once the issue is in";
    tap(QStringLiteral("speedDialButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("speedDial_more")));
    tap(QStringLiteral("speedDial_more"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("remote"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_addRemoteLink")));
    tap(QStringLiteral("issueAction_addRemoteLink"));
    ASSERT_TRUE(waitForItem(QStringLiteral("remoteLinkUrl")));

    // Without its text the link is refused here.
    type(QStringLiteral("remoteLinkUrl"), QStringLiteral("https://example.com/doc"));
    tap(QStringLiteral("remoteLinkAdd"));
    const QString path = QStringLiteral("/rest/api/2/issue/%1/remotelink").arg(key);
    EXPECT_TRUE(requests("POST", path).isEmpty());
    type(QStringLiteral("remoteLinkText"), QStringLiteral("Docs"));
    tap(QStringLiteral("remoteLinkAdd"));
    ASSERT_TRUE(waitUntil([&] { return !requests("POST", path).isEmpty(); }));
    const auto body = boost::json::parse(requests("POST", path).last().body.toStdString());
    EXPECT_EQ(body.at("object").at("url"), "https://example.com/doc");
    EXPECT_EQ(body.at("object").at("title"), "Docs");
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Remote link added successfully"); }));
    tap(QStringLiteral("remoteLinkBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
}

} // namespace
