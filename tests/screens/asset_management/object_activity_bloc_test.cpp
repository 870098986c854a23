// An object's activity component on both fake deployments: pages of 20 with the first page's
// total, the kind filter, failed and late pages, and added comments.
#include "issue_list_site.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_bloc.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

namespace {

using fake_jira::Fault;
using fake_jira::FakeResponse;
using testing_support::StateRecorder;
using testing_support::waitUntil;

// Drives ObjectActivityBloc against the fake site that the base fixture starts, on Cloud and on a
// server. SetUp fixes the clock and the time zone so the shown times are exact. A test sends one
// event through run, which returns the states that event caused, then reads the component's
// current state through entries and texts and the site's request log through startsAsked. Tests
// that need a page in flight add events directly and hold the answer, because run waits until no
// handler is left running.
class ObjectActivityBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base goes first, since the component below is built from its api.
        IssueListSite::SetUp();
        // The seed's newest entry is from 09:00 UTC that day.
        clock.setNowMs(QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
        // The text lookup hands back the English default, so the tests compare plain English.
        // Berlin is an hour ahead of UTC in December, so an entry of 09:00 UTC reads 10:00 AM.
        bloc = makeBloc<ObjectActivityBloc>(*api, AssetOrigins{}, clock,
                                            [](const QString &, const QString &english) { return english; },
                                            QTimeZone("Europe/Berlin"));
    }
    // The component is built on the fixture's api and clock, so it is closed while both still
    // stand.
    void TearDown() override { bloc.reset(); }

    // Faults and request counts both go by this path, so it must match what the component asks for
    // object 1001.
    QString activityPath() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/object/1001/activity")
                       : QStringLiteral("/rest/insight/1.0/object/1001/history");
    }
    static model::assets::AssetObject laptop()
    {
        return model::assets::AssetObject::fromJson(boost::json::parse(R"({"id":"1001","objectKey":"ITSM-1001"})"));
    }
    // The recorder starts before the event is added, so the first state the event causes is caught
    // too.
    std::vector<ObjectActivityState> run(ObjectActivityEvent event)
    {
        StateRecorder<ObjectActivityBloc> states(*bloc);
        bloc->add(std::move(event));
        // The event is handled on the next turn; a handler that asks nothing ends there.
        QCoreApplication::sendPostedEvents();
        // Without the turn above, the count could still read 0 before the handler began, and the
        // wait would end with nothing done.
        EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
        return states.states();
    }
    void loadFirst() { run(GetObjectActivity{cloud() ? QStringLiteral("a1b2c3") : QString(), laptop()}); }
    // Any state but the loaded one gives an empty list, so a test that must tell an empty activity
    // from a failed one looks at the state itself.
    QList<ActivityEntryView> entries() const
    {
        const auto *loaded = std::get_if<ObjectActivityLoaded>(&bloc->state());
        return loaded ? loaded->entries : QList<ActivityEntryView>();
    }
    // Trimmed because an entry's text carries trailing layout: a comment "New" is held as "New
    // \n".
    QStringList texts() const
    {
        QStringList shown;
        for (const ActivityEntryView &entry : entries())
            shown << entry.text.trimmed();
        return shown;
    }
    // One "startAt/maxResults" string for each request, in the order asked: the second page of 20
    // reads "20/20".
    QStringList startsAsked() const
    {
        QStringList starts;
        for (const auto &request : jira->requestsTo(activityPath()))
            starts << request.queryValue(QStringLiteral("startAt")) + QLatin1Char('/') + request.queryValue(QStringLiteral("maxResults"));
        return starts;
    }

    ManualClock clock;
    // Declared after the clock, so it is also destroyed before it.
    BlocPtr<ObjectActivityBloc> bloc;
};

TEST_P(ObjectActivityBlocTest, CommentsShowFirstAndOlderPagesFollow)
{
    loadFirst();
    if (!cloud()) {
        EXPECT_TRUE(entries().isEmpty()) << "a server's history holds no comments";
        // The first flag is for comments, the second for history.
        run(FilterActivities{true, true});
        EXPECT_EQ(entries().size(), 23) << "the whole history in one page";
        EXPECT_TRUE(entries().at(0).text.startsWith(QStringLiteral("\tupdated the Serial attribute")));
        run(GetMoreActivities{});
        EXPECT_EQ(jira->requestsTo(activityPath()).size(), 1) << "nothing more to ask";
        return;
    }
    // Every third of the 35 entries is a comment. The first page holds entries 35 to 16, of which
    // these 7 are comments and 13 are history.
    EXPECT_EQ(texts(), (QStringList{"Note 35", "Note 32", "Note 29", "Note 26", "Note 23", "Note 20", "Note 17"}));
    const ActivityEntryView newest = entries().at(0);
    EXPECT_EQ(newest.kind, QStringLiteral("comment"));
    EXPECT_EQ(newest.actorName, QStringLiteral("Demo User"));
    // The clock stands at 12:00 UTC and the entry is from 09:00.
    EXPECT_EQ(newest.timeAgo, QStringLiteral("3 hour/s ago"));
    EXPECT_EQ(newest.createdText, QStringLiteral("Created on: 30/Dec/26 10:00 AM"));

    const auto states = run(GetMoreActivities{});
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::get<ObjectActivityLoaded>(states[0]).loadingMore);
    EXPECT_FALSE(std::get<ObjectActivityLoaded>(states[1]).loadingMore);
    // Entries 15 to 1 add the comments 14, 11, 8, 5 and 2, so 7 becomes 12.
    EXPECT_EQ(entries().size(), 12);
    EXPECT_EQ(texts().last(), QStringLiteral("Note 2"));
    // The second page starts at 20, not 7: the offset counts the entries held, hidden ones
    // included.
    EXPECT_EQ(startsAsked(), (QStringList{"0/20", "20/20"}));
    run(GetMoreActivities{});
    EXPECT_EQ(startsAsked().size(), 2) << "all 35 held";
}

TEST_P(ObjectActivityBlocTest, TheFilterChoosesTheKindsShown)
{
    if (!cloud())
        GTEST_SKIP() << "a server's history has one kind";
    loadFirst();
    const struct
    {
        bool comments;
        bool history;
        // The first page splits into 7 comments and 13 history entries, so the counts are 20, 13,
        // 0 and 7. The last case is the filter the component starts with.
        int shown;
    } cases[] = {{true, true, 20}, {false, true, 13}, {false, false, 0}, {true, false, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.comments).arg(c.history).toStdString());
        run(FilterActivities{c.comments, c.history});
        // With both kinds off the state is still a loaded one with no entries, not an error.
        EXPECT_TRUE(std::holds_alternative<ObjectActivityLoaded>(bloc->state()));
        EXPECT_EQ(entries().size(), c.shown);
        EXPECT_EQ(bloc->showComments(), c.comments);
        EXPECT_EQ(bloc->showHistory(), c.history);
    }
    EXPECT_EQ(startsAsked().size(), 1) << "filtering asks nothing";
}

TEST_P(ObjectActivityBlocTest, AFailedOrEmptyPageKeepsTheList)
{
    if (!cloud())
        GTEST_SKIP() << "a server has one page";
    loadFirst();
    // A dropped connection, a page with no values and a body with no fields at all.
    for (const Fault &fault : {Fault::drop(), Fault::answer(FakeResponse::json(R"({"startAt":20,"total":35,"values":[]})")),
                               Fault::answer(FakeResponse::json("{}"))}) {
        // Clears the previous round's fault, so this round's is the one that answers.
        jira->clearFaults();
        jira->addFault("GET", activityPath(), fault);
        run(GetMoreActivities{});
        const auto *loaded = std::get_if<ObjectActivityLoaded>(&bloc->state());
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->loadingMore);
        EXPECT_EQ(entries().size(), 7);
    }
    jira->clearFaults();
    // Counted after the loop, so the check doesn't depend on how many requests the rounds above
    // made.
    const auto asked = startsAsked().size();
    run(GetMoreActivities{});
    EXPECT_EQ(startsAsked().size(), asked) << "an empty page ended the paging";
}

TEST_P(ObjectActivityBlocTest, AReloadDropsALatePage)
{
    if (!cloud())
        GTEST_SKIP() << "a server has one page";
    loadFirst();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // One time only: the reload asks the same path and must get its answer while the older page is
    // held.
    jira->addFault("GET", activityPath(), Fault::normal().heldBy(hold).times(1));
    bloc->add(GetMoreActivities{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(GetObjectActivity{QStringLiteral("a1b2c3"), laptop()});
    // The three requests are the first load, the held page and the reload.
    ASSERT_TRUE(waitUntil([&] { return startsAsked().size() == 3 && entries().size() == 7; }));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // Had the held page joined, there would be 12 comments.
    EXPECT_EQ(entries().size(), 7) << "the older load's page never joined";
    EXPECT_FALSE(std::get<ObjectActivityLoaded>(bloc->state()).loadingMore);
}

TEST_P(ObjectActivityBlocTest, AnAddedCommentShowsAtOnceAndRaisesTheTotal)
{
    if (!cloud())
        GTEST_SKIP() << "a server takes no comments";
    loadFirst();
    run(FilterActivities{false, true});
    // The site takes the comment first, as the composer's send does.
    AssetApiCalls calls(*api);
    const boost::json::value document = boost::json::parse(
        R"({"version":1,"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"New"}]}]})");
    // Posted past the component, which learns of the comment from the event below.
    const auto posted = testing_support::await(calls.addCommentToObject(document.as_object(), QStringLiteral("1001"), QStringLiteral("a1b2c3")));
    ASSERT_TRUE(posted && !posted->isError() && posted->value());
    const auto states = run(AddCommentToList{*posted->value()});
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::get<ObjectActivityLoaded>(states[0]).loadingMore);
    // The 13 history entries of the first page plus the new comment.
    ASSERT_EQ(entries().size(), 14) << "shown although comments are filtered out";
    EXPECT_EQ(entries().at(0).text, QStringLiteral("New \n"));
    EXPECT_EQ(entries().at(0).timeAgo, QStringLiteral("3 hour/s ago")) << "the seed's clock stamps it 09:00";
    run(GetMoreActivities{});
    // The new comment moves each older entry down one place: entry 16, the last one held, goes
    // from position 19 to 20. Asking from 20 would fetch it twice, so the next page starts at 21.
    EXPECT_EQ(startsAsked(), (QStringList{"0/20", "21/20"}));
    run(GetMoreActivities{});
    // 21 held and the 15 of the second page make 36, the raised total.
    EXPECT_EQ(startsAsked(), (QStringList{"0/20", "21/20"})) << "36 held of 36";
}

TEST_P(ObjectActivityBlocTest, AFailedFirstPageIsTheError)
{
    // Spent by this load, so the next one meets the fault added further down.
    jira->addFault("GET", activityPath(), Fault::answer(FakeResponse::jiraError(404, QStringLiteral("No object with the id"))).times(1));
    loadFirst();
    const auto *failed = std::get_if<ObjectActivityLoadingError>(&bloc->state());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, QStringLiteral("No object with the id"));
    // The same kind of emptiness in each deployment's shape: an object without values on Cloud, a
    // null history on a server.
    jira->addFault("GET", activityPath(), Fault::answer(FakeResponse::json(cloud() ? "{}" : "null")).times(1));
    loadFirst();
    failed = std::get_if<ObjectActivityLoadingError>(&bloc->state());
    if (cloud()) {
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->message, QStringLiteral("No activities"));
    } else {
        EXPECT_TRUE(std::holds_alternative<ObjectActivityLoaded>(bloc->state())) << "no history is an empty one";
    }
}

TEST_P(ObjectActivityBlocTest, ClosedWhileTheSiteHoldsThePage)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", activityPath(), Fault::normal().heldBy(hold));
    bloc->add(GetObjectActivity{cloud() ? QStringLiteral("a1b2c3") : QString(), laptop()});
    // The request must have reached the site before the component is closed, or nothing would be
    // in flight.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc.reset();
    hold->release();
    // A closed component counts as ending until its running work is done, so the count falls to 0
    // once the released answer has been dealt with.
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(ObjectActivityBlocTest);

} // namespace
