/*
 * Drives the app's Assets object page against a fake site, on Cloud and on Data Center in turn,
 * and checks both what the window shows and which requests the site recorded. The fixture's
 * constructor picks the deployment. Three tests reach the page through openAssetsPage(), starting
 * at an issue; the linked rows test pushes it on the navigator, and the closing test walks the
 * same way by hand with the object's answer held back. Answers arrive asynchronously, so a tap is
 * followed by a wait for its result before anything that depends on it is read. Paths and expected
 * counts differ by deployment, so a changed request usually needs checking on both branches.
 */
#include "../inisght_details_screen/insight_details_app_site.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "support/fake_jira/fault.h"

#include "shown_texts.h"

#include <QFont>
#include <QQuickItem>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// An issue's Assets object opens its own Assets page from the object screen: the attribute
// rows, the object's file (deleted once confirmed, on Cloud), and the Activity tab with its
// filter and, on Cloud, the composer.
class ObjectDetailsFlowTest : public InsightDetailsAppSite, public ::testing::WithParamInterface<bool>
{
public:
    // GoogleTest appends this to the test's name and accepts only letters, digits and underscores
    // there, hence "DataCenter" in one word. The two names must also differ.
    static std::string deploymentName(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "Cloud" : "DataCenter";
    }

protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may be read
    // here, ahead of SetUp().
    ObjectDetailsFlowTest()
    {
        // The narrow window decides the layout: the icon and font sizes checked further down are
        // those of a phone.
        windowSize = QSize(400, 900);
        useSite(GetParam());
    }

    // The root of the Assets calls. Only Cloud's has a workspace in it, the same a1b2c3 that the
    // page gets as its workspaceId; "/object/12" on Data Center becomes
    // "/rest/insight/1.0/object/12".
    QString assetsPrefix() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1") : QStringLiteral("/rest/insight/1.0");
    }
    // Goes from the issue to the object screen and on to the Assets page, and returns once the
    // first row shows; later answers may still be on their way. A failed ASSERT only leaves this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void openAssetsPage()
    {
        ASSERT_NO_FATAL_FAILURE(openObjectFromTheIssue());
        tap(QStringLiteral("insightDetailsOpenObject"));
        ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsScreen")));
        ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailRow_0")));
    }
    /// The details' row of that name once it stands still wholly in the window, the rows dragged up
    /// until it does: the page lays itself out again as its further answers come, which can move a
    /// row found in one frame out of the window in the next. Null, with a failure, when it never does.
    QQuickItem *rowStandingStill(const QString &name)
    {
        // Up to 24 tries of 1500 ms each, so a row that does not come takes some 36 seconds to
        // fail. StillItem is made anew for each try, so that stillness seen before a drag does not
        // count after it.
        for (int drag = 0; drag < 24; ++drag) {
            testing_support::StillItem still;
            QQuickItem *row = nullptr;
            // The row is looked up again at each poll, and the null test comes before still().
            // What is returned is therefore the item found in the last poll, not one remembered
            // from before a new layout.
            if (testing_support::waitUntil([&] { return (row = topShownItem(name)) && still.still(row); },
                                           std::chrono::milliseconds(1500)))
                return row;
            dragBy(QStringLiteral("objectDetailRows"), -150, 300);
        }
        // ADD_FAILURE marks the test failed but does not end it: the caller runs on with the null.
        ADD_FAILURE() << "no " << name.toStdString() << " stands still in the window";
        return nullptr;
    }
    /// The object page's own tab (the home shell has tabs of the same names).
    void tapTab(int index)
    {
        // The index is the number in the item's name: 1 gives "tab1", the Activity tab.
        QQuickItem *screen = shownItem(QStringLiteral("objectDetailsScreen"));
        ASSERT_TRUE(screen);
        tap(findItem(screen, QStringLiteral("tab%1").arg(index)));
    }
    /// Scrolls the rows until the object's first file shows.
    bool scrollToTheFiles()
    {
        // Stops dragging as soon as the tile shows, after six drags at most. The wait at the end
        // still catches a file whose answer comes after the last drag; the result is false,
        // without a failure, when none shows.
        for (int drag = 0; drag < 6 && !shownItem(QStringLiteral("attachmentTile_0")); ++drag)
            dragBy(QStringLiteral("objectDetailRows"), -300, 300);
        return waitForItem(QStringLiteral("attachmentTile_0"));
    }
    // Empty both for an item that is not shown and for one without text, so a test for emptiness
    // does not tell the two apart.
    QString textOf(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }
    // Joins the texts shown in the row with a bar, name first: "Serial number|4711". A row that is
    // not shown gives an empty string.
    QString rowText(int index) const
    {
        QQuickItem *row = shownItem(QStringLiteral("objectDetailRow_%1").arg(index));
        return row ? shownTextsUnder(row).join(QLatin1Char('|')) : QString();
    }
};

TEST_P(ObjectDetailsFlowTest, TheIssuesObjectOpensOnItsAssetsPage)
{
    ASSERT_NO_FATAL_FAILURE(openAssetsPage());
    EXPECT_EQ(textOf(QStringLiteral("objectDetailsTitle")), QStringLiteral("MacBook Pro 12"));
    EXPECT_EQ(site.requestsTo(assetsPrefix() + QStringLiteral("/object/12")).size(), 1);
    // Data Center needs a second request for the attributes, while on Cloud this server path must
    // not be asked at all.
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/insight/1.0/object/12/attributes")).size(), cloud() ? 0 : 1);
    // The row can show before its text is there, so the first row is waited for; the second is
    // then read without a wait.
    ASSERT_TRUE(waitUntil([&] { return rowText(0) == QStringLiteral("Name|MacBook Pro 12"); })) << rowText(0).toStdString();
    EXPECT_EQ(rowText(1), QStringLiteral("Serial number|4711"));
    EXPECT_FALSE(shownItem(QStringLiteral("objectActivityFilter"))) << "the filter belongs to the Activity tab";
    // Taken before the scrolling below, while the first rows are still in view.
    expectScene(QStringLiteral("details"));
    Navigator &navigator = scope->app->navigator();
    if (cloud()) {
        ASSERT_TRUE(scrollToTheFiles());
        // The field's own add action: the attachment sheet for the object.
        tap(topStillItem(QStringLiteral("attachmentsAdd")));
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("attachmentSheet"); }));
        // The sheet lies above the page on the navigator. It has to be gone before the back button
        // at the end can be tapped.
        navigator.pop();
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("objectDetails"); }));
    } else {
        EXPECT_FALSE(shownItem(QStringLiteral("attachmentsHeader"))) << "a server's object has no attachments field";
    }

    // Back leads to the object screen the page was opened from, which shows that the page was put
    // on top of it and did not replace it.
    tap(QStringLiteral("objectDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("insightDetails"); }));
}

TEST_P(ObjectDetailsFlowTest, AConfirmedDeleteRemovesTheFile)
{
    if (!cloud())
        GTEST_SKIP() << "a server's objects have no attachments here";
    ASSERT_NO_FATAL_FAILURE(openAssetsPage());
    ASSERT_TRUE(scrollToTheFiles());
    Dialogs &dialogs = scope->app->dialogs();
    tap(topStillItem(QStringLiteral("issueAttachmentDelete")));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Delete Attachment"));
    EXPECT_TRUE(site.requestsTo(assetsPrefix() + QStringLiteral("/attachments")).isEmpty()) << "nothing sent before the answer";
    tap(QStringLiteral("dialogSubmit"));
    // The tile goes only after the confirmation, so once it is gone the recorded requests can be
    // counted.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("attachmentTile_0")); }));
    const auto deletes = site.requestsTo(assetsPrefix() + QStringLiteral("/attachments"));
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).method, "DELETE");
    // Compared as plain text, so the order of the keys counts, and so do the types: the object's
    // id is a string, the attachment's a number in a list.
    EXPECT_EQ(QString::fromUtf8(deletes.at(0).body), QStringLiteral(R"({"objectId":"12","attachmentIds":[311]})"));
    // No file left: the framed add button in its place opens the sheet.
    ASSERT_TRUE(waitForDialogGone());
    tap(topStillItem(QStringLiteral("attachmentsAddBox")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("attachmentSheet"); }));
}

TEST_P(ObjectDetailsFlowTest, TheActivityTabFiltersAndTakesComments)
{
    ASSERT_NO_FATAL_FAILURE(openAssetsPage());
    ASSERT_NO_FATAL_FAILURE(tapTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityFilter")));
    EXPECT_TRUE(shownItem(QStringLiteral("objectActivityFilterBadge"))) << "history is hidden at first";
    if (cloud()) {
        ASSERT_TRUE(waitForItem(QStringLiteral("activityEntry_0")));
        EXPECT_FALSE(shownItem(QStringLiteral("activityEntry_1"))) << "one comment, the history hidden";
    } else {
        ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityEmpty")));
        EXPECT_FALSE(shownItem(QStringLiteral("objectActivityComposer"))) << "a server takes no comments";
    }
    expectScene(QStringLiteral("activity"));

    tap(QStringLiteral("objectActivityFilter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityFiltersMenu")));
    tap(QStringLiteral("activityShowHistory"));
    tap(QStringLiteral("activityFiltersDone"));
    // The badge stands for something being filtered out, so it goes once history is shown too.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("objectActivityFilterBadge")); }));
    // Entries count from 0: Cloud goes from one entry to at least three, Data Center from none to
    // at least two.
    ASSERT_TRUE(waitForItem(cloud() ? QStringLiteral("activityEntry_2") : QStringLiteral("activityEntry_1")));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("activityFiltersMenu")); })) << "the sheet closed";
    expectScene(QStringLiteral("filtered"));

    if (!cloud())
        return;
    type(QStringLiteral("objectActivityComposerField"), QStringLiteral("Looks fine"));
    // The adapter is a plain object rather than a visual item, so it is found by its name under
    // the tab.
    QObject *activity = shownItem(QStringLiteral("objectActivityTab"))->findChild<QObject *>(QStringLiteral("objectActivityAdapter"));
    ASSERT_TRUE(activity);
    // Typed text lands in the field first. Send is tapped only once the adapter has it too, or the
    // comment could go out without it.
    ASSERT_TRUE(waitUntil([&] { return activity->property("composerText").toString() == QStringLiteral("Looks fine"); }));
    tap(topStillItem(QStringLiteral("objectActivityComposerSend")));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(assetsPrefix() + QStringLiteral("/objectcomment")).isEmpty(); }));
    // The newest entry, at the bottom, is the new comment.
    ASSERT_TRUE(waitUntil([&] {
        // Entry 0 is the newest although it stands at the bottom. The earlier comment had that
        // name before, so the text has to be checked, not just that the item is there.
        QQuickItem *newest = shownItem(QStringLiteral("activityEntry_0"));
        return newest && shownTextsUnder(newest).join(QLatin1Char(' ')).contains(QStringLiteral("Looks fine"));
    }));
    const auto posted = site.requestsTo(assetsPrefix() + QStringLiteral("/objectcomment"));
    ASSERT_EQ(posted.size(), 1);
    // Only the "body" member is compared, written out again so that white space does not matter.
    // The key order still does, since Boost.JSON keeps the order it parsed.
    EXPECT_EQ(boost::json::serialize(boost::json::parse(posted.at(0).body.toStdString()).at("body")),
              R"({"version":1,"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"Looks fine"}]}]})");
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("objectActivityComposerField")).isEmpty(); }));
}

TEST_P(ObjectDetailsFlowTest, LinkedRowsOpenTheirObjectsAndIssues)
{
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    // The home shell has either a bar or a rail, so either one tells that sign-in is over and a
    // page can be pushed.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
    Navigator &navigator = scope->app->navigator();
    // The object and the schema travel as JSON texts in the page's arguments. Data Center has no
    // workspace, so its id is empty.
    navigator.push(QStringLiteral("objectDetails"), {{QStringLiteral("workspaceId"), cloud() ? QStringLiteral("a1b2c3") : QString()},
                                                      {QStringLiteral("object"), QStringLiteral(R"({"id":"1001","objectKey":"ITSM-1001"})")},
                                                      {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailRow_0")));
    // Taken with the page already open: one object opened from here makes depth + 1, and Back must
    // return to exactly this value.
    const int depth = navigator.depth();
    EXPECT_EQ(textOf(QStringLiteral("objectDetailsTitle")), QStringLiteral("ITSM-1001")) << "no name or label given: the key";
    QQuickItem *owner = rowStandingStill(QStringLiteral("outboundRow_0"));
    QQuickItem *rows = shownItem(QStringLiteral("objectDetailRows"));
    ASSERT_TRUE(rows);
    QQuickItem *outboundHeading = findItem(rows, QStringLiteral("outboundHeading"));
    ASSERT_TRUE(outboundHeading);
    EXPECT_EQ(outboundHeading->property("text").toString(), QStringLiteral("Outbound References"));
    QQuickItem *inboundHeading = findItem(rows, QStringLiteral("inboundHeading"));
    // The heading may be missing or merely hidden; both count as not shown.
    EXPECT_TRUE(!inboundHeading || !inboundHeading->isVisible()) << "nothing refers to laptop 1";
    // A non-breaking space joins the two words, so a plain space in the expected text would not
    // match.
    EXPECT_EQ(findItem(owner, QStringLiteral("linkRowStatusText"))->property("text").toString(), QStringLiteral("Owned\u00a0by"))
        << "the link kind on one line";
    // An object's lozenge names its link kind and opens nothing; the row opens the object.
    tap(findItem(owner, QStringLiteral("linkRowStatusTap")));
    // Follows the tap on the lozenge on purpose. Had that one opened a sheet, the entry below the
    // new page would not be objectDetails, which is checked further down.
    tap(owner);
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == depth + 1; }));
    const QVariantMap opened = navigator.entries().last().arguments;
    EXPECT_EQ(navigator.currentName(), QStringLiteral("objectDetails"));
    EXPECT_EQ(opened.value(QStringLiteral("workspaceId")).toString(), cloud() ? QStringLiteral("a1b2c3") : QString());
    const boost::json::value object = boost::json::parse(opened.value(QStringLiteral("object")).toString().toStdString());
    EXPECT_EQ(object.at("objectKey").as_string(), "ITSM-51") << "laptop 1's owner, Bob";
    EXPECT_EQ(navigator.entries().at(navigator.depth() - 2).name, QStringLiteral("objectDetails")) << "no sheet opened before it";
    // The schema is handed on unchanged from the first page to the one opened from it.
    EXPECT_EQ(opened.value(QStringLiteral("schema")).toString(), QStringLiteral(R"({"id":"3"})"));
    tap(topStillItem(QStringLiteral("objectDetailsBack")));
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == depth; }));
    if (!cloud())
        return;
    QQuickItem *issue = rowStandingStill(QStringLiteral("issuesRow_0"));
    ASSERT_TRUE(issue);
    // A phone's sizes: the small priority icon and summary.
    EXPECT_EQ(findItem(issue, QStringLiteral("linkRowPriority"))->width(), 15);
    EXPECT_EQ(findItem(issue, QStringLiteral("linkRowSummary"))->property("font").value<QFont>().pixelSize(), 12);
    // A connected issue's lozenge offers its transitions.
    tap(findItem(issue, QStringLiteral("linkRowStatusTap")));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("issueTransition"); }));
    EXPECT_EQ(navigator.entries().last().frame.value(QStringLiteral("title")).toString(), QStringLiteral("TRL-1 - Issue Transition"));
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("objectDetails"); }));
    // Found anew instead of using the earlier pointer, since the page may have laid out its rows
    // again while the transition sheet was open.
    tap(rowStandingStill(QStringLiteral("issuesRow_0")));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
}

TEST_P(ObjectDetailsFlowTest, ClosedWhileTheSiteHoldsTheDetails)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Added before the page opens, so that its first request for the object is already caught. The
    // fault and the test share the hold.
    site.addFault("GET", assetsPrefix() + QStringLiteral("/object/12"), fake_jira::Fault::normal().heldBy(hold));
    ASSERT_NO_FATAL_FAILURE(openObjectFromTheIssue());
    tap(QStringLiteral("insightDetailsOpenObject"));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsLoading")));
    // Waits until the request has reached the site. Going back earlier could close the page before
    // anything was under way.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    tap(QStringLiteral("objectDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("objectDetailsScreen")); }));
    // The answer is let go only after the screen has left, so it arrives for a page that is
    // already closed; the last wait then expects no component to be left ending.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

// Bool() gives false and true, so the tests run once as Data Center and once as Cloud.
INSTANTIATE_TEST_SUITE_P(BothDeployments, ObjectDetailsFlowTest, ::testing::Bool(), ObjectDetailsFlowTest::deploymentName);

} // namespace
