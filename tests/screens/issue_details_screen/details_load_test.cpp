/*
 * Loads issues through the details bloc against a fake Jira and checks the states it emits, the
 * order of the resulting field views and the rows written to the recently viewed list. Tests
 * change stored issues, routes or faults first, then open an issue and read the loaded state
 * through shown(). A StateRecorder is attached before a load wherever the states in between
 * matter. The parameterised tests branch on cloud(), because the two deployments differ in
 * requests, field order and forms.
 */
#include "details_site.h"

#include "screens/issue_details_screen/details/field_order.h"
#include "screens/issue_details_screen/details/recently_viewed_row.h"

#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace issue_details;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

class DetailsLoadTest : public DetailsSite
{
protected:
    // Needs a loaded state, as it reads through shown(). A field without an id gives an empty
    // string and so keeps its place in the list.
    QStringList responseIds() const
    {
        QStringList ids;
        for (const model::InstanceField &field : shown()->issueDetailResponse->instanceFields)
            ids << field.id.value_or(QString());
        return ids;
    }

    /// The default keys the response holds, in their order.
    QStringList defaultsShown() const
    {
        // Walks the default keys, not the response, so the defaults set the order. With defaults
        // A, B, C and a response holding C, X, A the result is A, C. Expected lists built on this
        // follow the seed without naming each field.
        QStringList ids;
        const QStringList present = responseIds();
        for (const QString &key : field_order::defaultKeys()) {
            if (present.contains(key))
                ids << key;
        }
        return ids;
    }

    // The handler keeps the pointer and reads the text at each request, so the argument must live
    // as long as the route. A string literal does.
    void serverOrder(const char *answer)
    {
        jira->route("POST", QStringLiteral("/plugins/servlet/trelliq/viewissuefields"),
                    [answer](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                        return fake_jira::FakeResponse::json(answer);
                    });
    }
};

TEST_P(DetailsLoadTest, LoadingThenTheFieldsInDisplayOrder)
{
    open(QStringLiteral("TRL-1"));
    ASSERT_TRUE(shown());
    // Attached after the first load, so the states counted below belong to the refresh alone.
    StateRecorder recorder(details());
    open(QStringLiteral("TRL-1"), true);
    // A refresh passes through loading too; with forms through a busy loaded state.
    ASSERT_EQ(recorder.states().size(), cloud() ? 4u : 2u);
    EXPECT_TRUE(std::holds_alternative<IssueDetailsScreenLoading>(recorder.states().front()));
    QStringList expected = defaultsShown();
    if (cloud()) {
        // Every other field follows, in the answer's order; the forms view comes last.
        for (const QString &id : responseIds()) {
            // The defaults already stand at the front, and a field must not appear twice.
            if (!expected.contains(id))
                expected << id;
        }
        expected << QStringLiteral("(forms)");
    } else {
        // The add-on's order: the fields the stored issue holds, in the site's field order;
        // the request type follows.
        const boost::json::object &held = stored(QStringLiteral("TRL-1")).at("fields").as_object();
        // The walk follows the site's field list, since the order of keys in the stored issue is
        // not the one expected here. Fields the issue lacks or holds as null are left out.
        for (const auto &field : jira->seed()->fields) {
            const boost::json::value *value = held.if_contains(field.at("id").as_string());
            const QString id = QString::fromUtf8(field.at("id").as_string().c_str());
            if (value && !value->is_null() && !expected.contains(id))
                expected << id;
        }
        expected << QStringLiteral("customfield_10010");
    }
    EXPECT_EQ(viewIds(), expected);
    // Compares the records themselves, not their contents: the load has to fill the object it was
    // given, because the opener keeps using it.
    EXPECT_EQ(shown()->issue, issue) << "the opener's record is the one shown";
    EXPECT_EQ(issue->id, QStringLiteral("10001"));
    EXPECT_EQ(issue->fields->summary, master(QStringLiteral("summary")).value.as_string().c_str());
    EXPECT_FALSE(shown()->isServiceDesk);
}

TEST_P(DetailsLoadTest, DataCenterOrderAnsweredOrFailing)
{
    if (cloud())
        GTEST_SKIP() << "Cloud has no order request";
    struct Case
    {
        const char *what;
        bool fails;
        QStringList after;
    };
    // For the first row the server names customfield_10032, summary and labels. Summary is among
    // the defaults and stays there, so the defaults are followed by customfield_10032 and labels,
    // and then by the request type.
    const QList<Case> cases{
        {"the server's further fields follow, summary keeps its place", false,
         {QStringLiteral("customfield_10032"), QStringLiteral("labels"), QStringLiteral("customfield_10010")}},
        {"a failed order leaves the defaults and the request type", true, {QStringLiteral("customfield_10010")}},
    };
    serverOrder(R"({"data":["customfield_10032","summary","labels"]})");
    for (const Case &row : cases) {
        // Removes the fault of an earlier row. The route set above stays for both rows, and the
        // fault takes precedence over it in the failing one.
        jira->clearFaults();
        if (row.fails)
            jira->addFault("POST", QStringLiteral("/plugins/servlet/trelliq/viewissuefields"),
                           fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "boom")));
        open(QStringLiteral("TRL-1"), true);
        ASSERT_TRUE(shown()) << row.what;
        EXPECT_EQ(viewIds(), defaultsShown() + row.after) << row.what;
        EXPECT_EQ(view(QStringLiteral("summary"))->field.order, 0) << row.what;
    }
}

TEST_P(DetailsLoadTest, ServiceDeskEpicGetsItsPseudoFields)
{
    // A reference into the site's stored issue. Moving it to the service-desk project and making
    // it an epic before it is opened lets one load show both kinds of extra fields.
    auto &fields = stored(QStringLiteral("TRL-2"))["fields"].as_object();
    fields["project"] = *jira->seed()->project(QStringLiteral("SD"));
    fields["issuetype"] = boost::json::object{{"id", "10000"}, {"name", "Epic"}, {"iconUrl", "/i/epic.png"}};
    open(QStringLiteral("TRL-2"));
    ASSERT_TRUE(shown());
    EXPECT_TRUE(shown()->isServiceDesk);
    EXPECT_EQ(view(QStringLiteral("slas"))->field.order, 5);
    EXPECT_EQ(view(QStringLiteral("related_articles"))->field.order, 16);
    const IssueFieldsWidget *epic = view(QStringLiteral("issues_in_epic"));
    ASSERT_TRUE(epic);
    EXPECT_EQ(epic->field.order, 23);
    EXPECT_EQ(epic->field.name, cloud() ? QStringLiteral("Child issues") : QStringLiteral("Issues in Epic"));
    EXPECT_EQ(epic->kind, IssueFieldType::issues_in_epic);
    EXPECT_EQ(view(QStringLiteral("slas"))->kind, IssueFieldType::slas);
    // The position in the list is checked apart from the order number: slas has to come directly
    // after parent. indexOf() gives -1 for an id that is missing, so the sum would then be 0.
    EXPECT_EQ(viewIds().indexOf(QStringLiteral("slas")), viewIds().indexOf(QStringLiteral("parent")) + 1);
}

TEST_P(DetailsLoadTest, FormsForCloudOnlyAndAlwaysLast)
{
    // Attached before the load, because the busy state has been replaced by the time open()
    // returns.
    StateRecorder recorder(details());
    open(QStringLiteral("TRL-3"));
    ASSERT_TRUE(shown());
    if (!cloud()) {
        EXPECT_TRUE(jira->requestsTo(QStringLiteral("/_edge/tenant_info")).isEmpty());
        for (const auto &request : jira->requests()) {
            EXPECT_FALSE(request.path.startsWith(QStringLiteral("/gateway"))) << request.path.toStdString();
        }
        EXPECT_FALSE(shown()->cloudId);
        return;
    }
    // On Cloud the fields are shown while the forms are still being fetched, as a loaded state
    // with isLoading set. Code that waits for the final result has to test that flag too.
    const bool wentThroughBusy = std::any_of(recorder.states().cbegin(), recorder.states().cend(), [](const auto &state) {
        const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
        return loaded && loaded->isLoading;
    });
    EXPECT_TRUE(wentThroughBusy);
    EXPECT_EQ(shown()->fieldViews.last().kind, IssueFieldType::jira_attaced_forms);
    // The fake's issues hold two forms.
    ASSERT_EQ(shown()->attachedFormDetails.size(), 2);
    EXPECT_EQ(shown()->attachedFormDetails.first().id, QStringLiteral("f-9"));
    EXPECT_EQ(shown()->attachedFormDetails.last().id, QStringLiteral("f-10"));
    EXPECT_TRUE(shown()->cloudId && !shown()->cloudId->isEmpty());
    // The path is built from the cloud id in the state, so a request made with a different id
    // would not be counted.
    const auto asked = jira->requestsTo(QStringLiteral("/gateway/jira/forms/cloud/") + *shown()->cloudId
                                        + QStringLiteral("/issue/TRL-3/form"));
    EXPECT_EQ(asked.size(), 1) << "forms are asked with this site's own cloud id";
}

TEST_P(DetailsLoadTest, RecentlyViewedRowOnOpenOnly)
{
    const QString url = jira->baseUrl().toString() + QStringLiteral("/browse/TRL-1");
    open(QStringLiteral("TRL-1"));
    auto rows = recentRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].itemURL, url);
    EXPECT_EQ(rows[0].itemType, QStringLiteral("issue"));
    EXPECT_EQ(rows[0].itemKeys, QStringLiteral("TRL-1"));
    EXPECT_EQ(rows[0].userID, 7);
    EXPECT_EQ(rows[0].itemName, issue->fields->summary);
    EXPECT_EQ(rows[0].currentClickTimesStamp, clock.nowMs());

    // One character above the longest summary that is kept whole, so the row's name is cut to 90.
    const QString longSummary = QString(101, u'x');
    stored(QStringLiteral("TRL-1"))["fields"].as_object()["summary"] = longSummary.toStdString();
    clock.advanceMs(60000);
    open(QStringLiteral("TRL-1"));
    rows = recentRows();
    ASSERT_EQ(rows.size(), 1) << "the row of the same link is replaced";
    EXPECT_EQ(rows[0].itemName, QString(90, u'x'));
    EXPECT_EQ(rows[0].currentClickTimesStamp, clock.nowMs());

    // Taken before the clock moves on, so a row rewritten by the refresh would carry a later time
    // and fail the comparison.
    const qint64 opened = clock.nowMs();
    clock.advanceMs(60000);
    open(QStringLiteral("TRL-1"), true);
    // value(0) gives a default row if the list is empty, so a missing row fails the check and does
    // not read out of range.
    EXPECT_EQ(recentRows().value(0).currentClickTimesStamp, opened) << "a refresh writes no row";

    open(QStringLiteral("NOPE-1"));
    EXPECT_TRUE(std::holds_alternative<IssueDetailsFailed>(details().state()));
    EXPECT_EQ(recentRows().size(), 1) << "a failed load writes no row";
}

TEST(RecentItemName, CutsLongSummariesWithoutSplittingACharacter)
{
    // Up to 100 characters a name is kept as it is; from 101 on it is cut to 90, not to 100.
    const QString hundred(100, u'a');
    EXPECT_EQ(recentItemName(hundred), hundred);
    EXPECT_EQ(recentItemName(QString(101, u'a')), QString(90, u'a'));
    // A character outside the basic plane at 89-90 is left out whole.
    const QString emoji = QString(89, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(20, u'b');
    EXPECT_EQ(recentItemName(emoji), QString(89, u'a'));
}

TEST_P(DetailsLoadTest, AFailedIssueShowsFailureAndLoadsAgain)
{
    // Fails once, so the second load further down gets the normal answer.
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-3"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "down for a moment")).times(1));
    open(QStringLiteral("TRL-3"));
    const auto *failed = std::get_if<IssueDetailsFailed>(&details().state());
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->errorMessage.isEmpty());
    EXPECT_EQ(failed->issue, issue);
    EXPECT_TRUE(recentRows().isEmpty());
    // The failed state carries the issue's record, which is enough to load again without the
    // opener. On Cloud a busy loaded state comes before the final one, hence the test of
    // isLoading.
    send(LoadDetails{failed->issue, false}, [](const IssueDetailsState &state) {
        const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
        return loaded && !loaded->isLoading;
    });
    EXPECT_TRUE(shown());
}

// The superseded answer is let go after the second issue is shown. The test then looks at the
// recorded states and at the first record, since a late answer could do harm in either place.
TEST_P(DetailsLoadTest, ASupersededLoadEmitsNothingEvenWhenItsAnswerComesLate)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold));
    StateRecorder recorder(details());
    auto first = std::make_shared<model::Issue>();
    first->key = QStringLiteral("TRL-1");
    // Added directly, because open() waits for a load to finish and this one is held. The test
    // keeps its own pointer to the record to look at it in the end.
    details().add(LoadDetails{first, false});
    // Watchers and votes use version 3 of the API on Cloud, while the issue itself is asked
    // through version 2 on both deployments, as the fault's path shows.
    const QString version = cloud() ? QStringLiteral("3") : QStringLiteral("2");
    // The five requests are out together while the issue's answer waits.
    ASSERT_TRUE(waitUntil([&] {
        return hold->heldCount() == 1
            && !jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-1/watchers").arg(version)).isEmpty()
            && !jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-1/votes").arg(version)).isEmpty();
    }));
    if (!cloud()) {
        EXPECT_EQ(jira->requestsTo(QStringLiteral("/plugins/servlet/trelliq/viewissuefields")).size(), 1);
    }

    open(QStringLiteral("TRL-2"));
    ASSERT_TRUE(shown());
    hold->release();
    // A further complete load after the release gives the late answer time to arrive before the
    // states are examined.
    open(QStringLiteral("TRL-2"), true);
    for (const auto &state : recorder.states()) {
        if (const auto *loaded = std::get_if<IssueDetailsLoaded>(&state)) {
            EXPECT_EQ(loaded->issue->key, QStringLiteral("TRL-2"));
        }
    }
    EXPECT_EQ(shown()->issue->key, QStringLiteral("TRL-2"));
    // The opener gave the record a key and no id, so an id here would mean that the late answer
    // had been written into it.
    EXPECT_FALSE(first->id) << "the superseded record was not filled";
}

TEST_P(DetailsLoadTest, ClosingWhileTheIssueIsHeldEndsSafely)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold));
    auto first = std::make_shared<model::Issue>();
    first->key = QStringLiteral("TRL-1");
    details().add(LoadDetails{first, false});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // A QPointer turns null when its object is destroyed, so it can watch the bloc without keeping
    // it alive.
    QPointer<QObject> closing(bloc.get());
    // Drops the fixture's hold on the bloc while its request is still out. The object may live on
    // until that load has ended, so its end is awaited after the release and not expected at once.
    bloc.reset();
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); })) << "the component ends once its load has";
}

// The TEST_P cases need an instantiation to run at all. RecentItemName is a plain TEST,
// independent of the deployment, and runs once.
TRELLIQ_BOTH_DEPLOYMENTS(DetailsLoadTest);

} // namespace
