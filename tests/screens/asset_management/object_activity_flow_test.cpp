// A person opens an object's Activity tab on Cloud: the spinner while the entries load, an
// entry's time tapped to the date and back, a link of a comment opened, the composer opened and
// closed by its arrow, a refused comment kept and sent again, and every kind filtered away; a long
// activity scrolled back returns to its newest entry by its button.
#include "../inisght_details_screen/insight_details_app_site.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class ObjectActivityFlowTest : public InsightDetailsAppSite
{
protected:
    ObjectActivityFlowTest()
    {
        windowSize = QSize(400, 900);
        useSite(true);
    }

    QString textOf(QQuickItem *item) const { return item ? item->property("text").toString() : QString(); }
    QQuickItem *newestTime() const { return findItem(shownItem(QStringLiteral("activityEntry_0")), QStringLiteral("activityTime")); }
};

TEST_F(ObjectActivityFlowTest, TheTabLoadsTogglesATimeOpensTheComposerAndFiltersAllAway)
{
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
    auto page = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/object/12/activity"),
                  fake_jira::Fault::normal().heldBy(page).times(1));
    scope->app->navigator().push(QStringLiteral("objectDetails"),
                                 {{QStringLiteral("workspaceId"), QStringLiteral("a1b2c3")},
                                  {QStringLiteral("object"), QStringLiteral(R"({"id":"12","name":"MacBook Pro 12"})")},
                                  {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsScreen")));
    // The details' rows, beside the tab, are all in before the scenes are taken.
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentTile_0")));
    tap(findItem(shownItem(QStringLiteral("objectDetailsScreen")), QStringLiteral("tab1")));
    // The pages slide to the tab: taps land once it stands in the window.
    ASSERT_TRUE(topStillItem(QStringLiteral("objectActivityTab")));
    ASSERT_TRUE(waitUntil([&] { return page->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityLoading")));
    EXPECT_FALSE(shownItem(QStringLiteral("objectActivityList")));
    expectScene(QStringLiteral("loading"));
    page->release();

    // The time reads as "ago" until tapped, then as the date, then as "ago" again.
    ASSERT_TRUE(waitForItem(QStringLiteral("activityEntry_0")));
    const QString ago = textOf(newestTime());
    ASSERT_FALSE(ago.isEmpty());
    // The one comment shown (the history is off at first) is the only time.
    tap(topStillItem(QStringLiteral("activityTime")));
    ASSERT_TRUE(waitUntil([&] { return textOf(newestTime()) != ago; }));
    EXPECT_FALSE(textOf(newestTime()).isEmpty());
    expectScene(QStringLiteral("time as the date"));
    tap(topStillItem(QStringLiteral("activityTime")));
    ASSERT_TRUE(waitUntil([&] { return textOf(newestTime()) == ago; }));

    // A link of the comment to a page of the site opens it with the account's header.
    scope->app->navigator().registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));
    QQuickItem *body = findItem(shownItem(QStringLiteral("activityEntry_0")), QStringLiteral("activityBody"));
    ASSERT_TRUE(body);
    const QString board = site.baseUrl().toString() + QStringLiteral("/secure/RapidBoard.jspa");
    QMetaObject::invokeMethod(body, "linkTapped", Q_ARG(QString, QStringLiteral("the board")), Q_ARG(QString, board),
                              Q_ARG(QString, QString()));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("webView"); }));
    const QVariantMap opened = scope->app->navigator().entries().last().arguments;
    EXPECT_EQ(opened.value(QStringLiteral("url")).toString(), board);
    EXPECT_EQ(opened.value(QStringLiteral("title")).toString(), QStringLiteral("the board"));
    EXPECT_TRUE(opened.value(QStringLiteral("withAuthHeader")).toBool());
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));

    // The arrow opens the composer over the list and closes it again.
    QQuickItem *composer = shownItem(QStringLiteral("objectActivityComposer"));
    ASSERT_TRUE(composer);
    const qreal closed = composer->height();
    // Back from the web view the tabs' pages settle into place again first.
    QQuickItem *expand = topStillItem(QStringLiteral("objectActivityComposerExpand"));
    ASSERT_TRUE(expand);
    tap(expand);
    ASSERT_TRUE(waitUntil([&] { return composer->height() > closed; }));
    EXPECT_TRUE(shownItem(QStringLiteral("objectActivityComposerField"))->hasActiveFocus());
    expectScene(QStringLiteral("composer open"));
    tap(QStringLiteral("objectActivityComposerExpand"));
    ASSERT_TRUE(waitUntil([&] { return composer->height() == closed; }));

    // A refused comment is toasted and kept for another try; the spinner over the page goes either way.
    const QString comments = QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/objectcomment");
    site.addFault("POST", comments,
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Comments are off"))).times(1));
    type(QStringLiteral("objectActivityComposerField"), QStringLiteral("Needs a charger"));
    tap(topStillItem(QStringLiteral("objectActivityComposerSend")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Comments are off"); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));
    EXPECT_EQ(textOf(shownItem(QStringLiteral("objectActivityComposerField"))), QStringLiteral("Needs a charger"));
    tap(topStillItem(QStringLiteral("objectActivityComposerSend")));
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(comments).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return textOf(shownItem(QStringLiteral("objectActivityComposerField"))).isEmpty(); }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("objectDetails"));

    // Comments off too (the history is off at first): nothing is left to show.
    tap(QStringLiteral("objectActivityFilter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityFiltersMenu")));
    // The menu slides up: its rows are tapped once it stands in the window.
    tap(topStillItem(QStringLiteral("activityShowComments")));
    tap(topStillItem(QStringLiteral("activityFiltersDone")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityEmpty")));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("activityFiltersMenu")); }));
    EXPECT_FALSE(shownItem(QStringLiteral("objectActivityList")));
    expectScene(QStringLiteral("all filtered away"));
}

TEST_F(ObjectActivityFlowTest, ScrolledBackTheButtonReturnsToTheNewest)
{
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
    scope->app->navigator().push(QStringLiteral("objectDetails"),
                                 {{QStringLiteral("workspaceId"), QStringLiteral("a1b2c3")},
                                  {QStringLiteral("object"), QStringLiteral(R"({"id":"1001","name":"Laptop 1"})")},
                                  {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsScreen")));
    tap(findItem(shownItem(QStringLiteral("objectDetailsScreen")), QStringLiteral("tab1")));
    // The pages slide to the tab: taps land once it stands in the window.
    ASSERT_TRUE(topStillItem(QStringLiteral("objectActivityTab")));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityEntry_0")));
    EXPECT_FALSE(shownItem(QStringLiteral("objectActivityScrollDown"))) << "the newest is in sight";

    // The older comments are above the newest: dragged down, the list shows them and the button.
    for (int drag = 0; drag < 6 && !shownItem(QStringLiteral("objectActivityScrollDown")); ++drag)
        dragBy(QStringLiteral("objectActivityTab"), 400, 300);
    ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityScrollDown")));
    EXPECT_EQ(textOf(shownItem(QStringLiteral("objectActivityScrollDown"))), QStringLiteral("\u2193"));
    tap(topStillItem(QStringLiteral("objectActivityScrollDown")));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("objectActivityScrollDown")); }));
}

} // namespace
