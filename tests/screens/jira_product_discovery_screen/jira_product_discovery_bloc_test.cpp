/*
 * Runs the discovery screen's component against a fake Jira site with forty ideas and checks the
 * states it emits, the cards and their order, and what lands in the preferences. A test first
 * arranges the site or the preferences, then adds events through load, send or the component
 * itself, and reads the result from the current state and the recorder's list. Expected cards are
 * worked out from an idea's number by remainders, so the fake project's data and the helpers below
 * have to change together. Tests that race two events hold an answer back instead of relying on
 * timing.
 */
#include "discovery_bloc_fixture.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include "support/await.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/json.hpp>

using namespace jpd;
using testing_support::await;
using testing_support::waitUntil;
namespace json = boost::json;

namespace {



// Keeps the cards' order, so one comparison checks both which cards are shown and how they are
// sorted.
QStringList keysOf(const QList<JiraProductDiscoveryCard> &cards)
{
    QStringList keys;
    for (const JiraProductDiscoveryCard &card : cards)
        keys << card.key;
    return keys;
}

// A field without a key adds an empty string rather than being skipped, so positions in the result
// match positions in the field list.
QStringList keysOf(const QList<model::jpd_fields::FieldPtr> &fields)
{
    QStringList keys;
    for (const auto &field : fields)
        keys << field->key.value_or(QString());
    return keys;
}

// The keys of PD's ideas 1 to 40 that pass the test, in rank order (their numbers' order).
QStringList ideaKeys(const std::function<bool(int)> &shown)
{
    QStringList keys;
    for (int n = 1; n <= 40; ++n)
        if (shown(n))
            keys << QStringLiteral("PD-%1").arg(n);
    return keys;
}

// The same keys in the order of the first view, which sorts by Impact (1 + n % 5) descending:
// equal ratings go by rank in that direction, the later idea first.
QStringList byImpact(const std::function<bool(int)> &shown)
{
    QStringList keys = ideaKeys(shown);
    // The number is cut out after the three characters of "PD-" and compared as an integer, since
    // as text PD-10 would come before PD-9. PD-4 and PD-9 both leave 4, so PD-9 goes first; PD-5
    // leaves 0 and lands behind both.
    std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        const int left = a.mid(3).toInt();
        const int right = b.mid(3).toInt();
        return left % 5 != right % 5 ? left % 5 > right % 5 : left > right;
    });
    return keys;
}

// Ideas 8, 16, 24, 32 and 40 are the archived ones. That is where the counts used in the tests
// come from: 5 cards in the archive view and 35 in a view that leaves them out.
bool archived(int n)
{
    return n % 8 == 0;
}


TEST_F(JiraProductDiscoveryBlocTest, AFirstVisitShowsTheFirstViewInItsSortOrder)
{
    load();
    // One load from a fresh component has to add exactly one state, which rules out an
    // intermediate loading state reaching the screen.
    ASSERT_EQ(recorder->states().size(), 1u) << "the initial state is the bloc's own";
    ASSERT_TRUE(std::holds_alternative<JiraProductDiscoveryLoadedState>(bloc->state()));
    EXPECT_EQ(loaded().viewName, QStringLiteral("All ideas"));
    EXPECT_EQ(loaded().viewEmoji, QStringLiteral("1f4a1"));
    EXPECT_FALSE(loaded().refreshing);
    // Worked out, the list begins PD-39, PD-34, PD-29, PD-19: these leave 4 when divided by 5, the
    // top Impact of 5, and PD-24 is missing because it is archived.
    EXPECT_EQ(keysOf(loaded().cards), byImpact([](int n) { return !archived(n); }));
    EXPECT_TRUE(bloc->isLoaded);
    EXPECT_EQ(bloc->cloudAri, prefix);
    EXPECT_EQ(bloc->rankField, QStringLiteral("customfield_10118"));
    EXPECT_EQ(bloc->users.size(), 4);
    // The list of four opens with an empty entry, so code walking it has to test an entry before
    // using it.
    EXPECT_FALSE(bloc->users.first());
    EXPECT_EQ(bloc->statuses.size(), 3);
    // Archived ideas are fetched and kept too; the view's filter takes the 40 down to the 35 cards
    // shown.
    EXPECT_EQ(bloc->fetchedIdeas.size(), 40);
    EXPECT_TRUE(bloc->hasPermission(QStringLiteral("CREATE_ISSUES")));
    EXPECT_FALSE(bloc->hasPermission(QStringLiteral("NO_SUCH_PERMISSION")));
    // The choice is not stored; the project becomes the home page.
    EXPECT_FALSE(await(preferences.getJpdSelectedView(projectId)).value_or(std::nullopt));
    const json::object home = *await(preferences.getHomePageSelection());
    EXPECT_EQ(home.at("homePageSelection"), json::value("jpd"));
    EXPECT_EQ(home.at("title"), json::value("Product Ideas"));
    EXPECT_EQ(home.at("projectId"), json::value(projectId));
    EXPECT_EQ(home.at("projectTypeKey"), json::value("product_discovery"));
}

TEST_F(JiraProductDiscoveryBlocTest, TheLoadTakesTheFieldsAndTheView)
{
    load();
    // The people, date-time, rank, description, priority and external fields are left out.
    EXPECT_EQ(bloc->projectFields.size(), 26);
    EXPECT_EQ(bloc->archivedFieldKey, QStringLiteral("customfield_10104"));
    EXPECT_EQ(bloc->archivedOnFieldKey, QStringLiteral("customfield_10105"));
    EXPECT_EQ(bloc->archivedByFieldKey, QStringLiteral("customfield_10106"));
    ASSERT_TRUE(bloc->roadmapField);
    EXPECT_EQ(bloc->roadmapField->key, std::optional<QString>(QStringLiteral("customfield_10103")));
    EXPECT_EQ(keysOf(bloc->viewFields), QStringList({"summary", "status", "customfield_10100", "customfield_10103", "labels"}));
    EXPECT_EQ(keysOf(bloc->sortFields), QStringList({"customfield_10100"}));
    // The direction is carried by the field record itself, as an optional, so the check tells
    // descending apart from no direction at all.
    EXPECT_EQ(bloc->sortFields.first()->isAscending, std::optional<bool>(false));
    EXPECT_FALSE(bloc->groupByField);
    // The idea view's fields; its set is offered nowhere.
    EXPECT_EQ(keysOf(bloc->ideaViewFields), QStringList({"customfield_10100", "customfield_10101", "customfield_10103", "customfield_10102"}));
    ASSERT_TRUE(bloc->viewSets());
    EXPECT_EQ(bloc->viewSets()->size(), 2);
    // The same field record stands in every list.
    EXPECT_EQ(bloc->viewFields.at(2), bloc->sortFields.first());
    EXPECT_TRUE(bloc->viewFields.first()->isInView);
}

TEST_F(JiraProductDiscoveryBlocTest, ACardShowsItsFieldsWithTheViewsLast)
{
    load();
    const auto &cards = bloc->allCards;
    const auto third = std::find_if(cards.begin(), cards.end(), [](const auto &card) { return card.key == u"PD-3"; });
    ASSERT_NE(third, cards.end());
    EXPECT_EQ(third->rank, QStringLiteral("0|i000048:"));
    EXPECT_EQ(third->summary(), QStringLiteral("Bulk edit from the list"));
    QStringList order;
    for (const JPDFieldWidget &field : third->fields)
        order << field.field->key.value_or(QString());
    // Comparing just the last five keys pins the view's own fields to the end, in the view's
    // order, and leaves the order of the fields before them open.
    EXPECT_EQ(order.mid(order.size() - 5), QStringList({"summary", "status", "customfield_10100", "customfield_10103", "labels"}));
    using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
    // The pseudo-fields count what the idea has: two insights, three comments, no links.
    const auto valueOf = [](const JiraProductDiscoveryCard &card, Kind kind) {
        for (const JPDFieldWidget &field : card.fields)
            if (field.kind == kind)
                return field.value;
        // A text no checked field holds stands for a missing field, so that a field present with a
        // null value can be told apart from one the card doesn't have. Idea 3 shows both: its
        // delivery progress is there but null, while its issue key is no field of the card.
        return json::value("absent");
    };
    EXPECT_EQ(valueOf(*third, Kind::insights), json::value(2));
    EXPECT_EQ(valueOf(*third, Kind::comments), json::value(3));
    EXPECT_EQ(valueOf(*third, Kind::linkedIssues), json::value(0));
    EXPECT_EQ(valueOf(*third, Kind::issuekey), json::value("absent"));
    // Idea 3 has no delivery tickets; idea 5 has.
    EXPECT_TRUE(valueOf(*third, Kind::deliveryProgress).is_null());
    const auto fifth = std::find_if(cards.begin(), cards.end(), [](const auto &card) { return card.key == u"PD-5"; });
    ASSERT_NE(fifth, cards.end());
    // The decimals matter: Boost.JSON doesn't treat the integer 1 and the double 1.0 as equal, so
    // a list of whole numbers would fail here.
    EXPECT_EQ(valueOf(*fifth, Kind::deliveryProgress), json::parse("[1.0,1.0,2.0]"));
    for (const JPDFieldWidget &field : third->fields) {
        SCOPED_TRACE(field.field->key.value_or(QString()).toStdString());
        EXPECT_EQ(field.ideaKey, QStringLiteral("PD-3"));
        if (field.kind == Kind::issuetype)
            EXPECT_TRUE(field.value.is_string() && std::string_view(field.value.as_string()).ends_with("avatarType=issuetype"));
        if (field.field->key == u"description") {
            // The project leaves the description out: a placeholder that is no project field.
            EXPECT_EQ(field.field->type, std::optional<QString>(QStringLiteral("null")));
            EXPECT_FALSE(field.field->isProjectField);
        }
    }
}

TEST_F(JiraProductDiscoveryBlocTest, TheStoredViewIsShownAndAGoneOneFallsBackToTheFirst)
{
    // The choice has to be in the preferences before the load, because the load is what picks the
    // view to show.
    testing_support::awaitDone(preferences.setJpdSelectedView(projectId, viewId(4)));
    load();
    EXPECT_EQ(loaded().viewName, QStringLiteral("Next up"));
    EXPECT_EQ(keysOf(bloc->filterFields), QStringList({"customfield_10103", "customfield_10100"}));
    EXPECT_EQ(keysOf(bloc->sortFields), QStringList({"customfield_10100", "summary"}));
    EXPECT_EQ(bloc->sortFields.at(1)->isAscending, std::optional<bool>(true));
    // On the roadmap's "Next" (n % 3 == 1, n % 5 != 0) with an Impact (1 + n % 5) above 2.
    QStringList shown = keysOf(loaded().cards);
    // PD-4, PD-19 and PD-34 all have the top Impact of 5 here, so the second sort field decides
    // among them and puts PD-19 behind the other two.
    EXPECT_EQ(shown.mid(0, 2), QStringList({"PD-4", "PD-34"})) << "the highest Impact first, then by summary";
    // Past the first two cards the order depends on summaries that this test doesn't spell out, so
    // both lists are sorted as text and compared as sets.
    shown.sort();
    QStringList expected = ideaKeys([](int n) { return !archived(n) && n % 3 == 1 && n % 5 >= 2; });
    expected.sort();
    EXPECT_EQ(shown, expected);

    // A second component is needed to see the stored choice read afresh. The preferences outlive
    // the first one, and the id stored now belongs to no view of the project.
    closeBloc();
    testing_support::awaitDone(preferences.setJpdSelectedView(projectId, viewId(999)));
    makeBloc_();
    load();
    EXPECT_EQ(loaded().viewName, QStringLiteral("All ideas"));
    EXPECT_EQ(loaded().cards.size(), 35);
}

TEST_F(JiraProductDiscoveryBlocTest, ChangingTheViewStoresItAndAppliesItsArchiveRule)
{
    load();
    send(ChangeView{viewId(5)});
    EXPECT_EQ(loaded().viewName, QStringLiteral("Archived ideas"));
    // Expected in plain rank order, PD-8 to PD-40, unlike the first view with its Impact sort.
    EXPECT_EQ(keysOf(loaded().cards), ideaKeys(archived));
    EXPECT_EQ(await(preferences.getJpdSelectedView(projectId)).value_or(std::nullopt), std::optional<QString>(viewId(5)));
    send(ChangeView{viewId(2)});
    EXPECT_EQ(loaded().viewName, QStringLiteral("Roadmap"));
    ASSERT_TRUE(bloc->groupByField);
    EXPECT_EQ(bloc->groupByField->key, std::optional<QString>(QStringLiteral("customfield_10103")));
    EXPECT_EQ(loaded().cards.size(), 35);
    // One lane per roadmap option and one for the ideas off the roadmap (n % 5 == 0).
    QStringList lanes;
    for (const GroupByContainer &lane : loaded().swimlanes)
        lanes << lane.heading.text + QStringLiteral(": ") + keysOf(lane.cards).join(u',');
    const QStringList options{"Now", "Next", "Later", "no value"};
    // Slots 0 to 2 stand for the roadmap options in their listed order and slot 3 for the ideas
    // without one. Walking the loaded cards in order also makes this check that a lane keeps the
    // order of the whole list.
    QStringList perLane(4);
    for (const JiraProductDiscoveryCard &card : loaded().cards) {
        const int n = card.key.mid(3).toInt();
        // The test for no value comes first: idea 5 would otherwise go to "Later" by 5 % 3 = 2,
        // though it has no roadmap option. Idea 7 gives 7 % 3 = 1 and lands in "Next".
        const int lane = n % 5 == 0 ? 3 : n % 3;
        perLane[lane] += (perLane[lane].isEmpty() ? QString() : QStringLiteral(",")) + card.key;
    }
    QStringList expected;
    for (int option = 0; option <= 3; ++option)
        expected << options[option] + QStringLiteral(": ") + perLane[option];
    EXPECT_EQ(lanes, expected);
    // An unknown view changes nothing.
    const auto states = recorder->states().size();
    send(ChangeView{viewId(999)});
    EXPECT_EQ(recorder->states().size(), states);
    EXPECT_EQ(loaded().viewName, QStringLiteral("Roadmap"));
}

TEST_F(JiraProductDiscoveryBlocTest, SearchKeepsTheCardsWhoseKeyOrSummaryHoldsTheText)
{
    load();
    send(SearchForIdea{QStringLiteral("pd-1")});
    // The text matches anywhere in the key and without regard to case, so "pd-1" finds PD-1 and
    // PD-10 to PD-19, less the archived PD-16.
    EXPECT_EQ(keysOf(loaded().cards), byImpact([](int n) { return !archived(n) && (n == 1 || (n >= 10 && n <= 19)); }));
    send(SearchForIdea{QStringLiteral("PD-12")});
    EXPECT_EQ(keysOf(loaded().cards), QStringList{"PD-12"});
    send(SearchForIdea{QStringLiteral("dark MODE")});
    // Here the match is in the summary. Ideas 2, 12, 22 and 32 qualify, and PD-32 drops out as
    // archived, which makes it the one card left when the archive view opens with the same text.
    EXPECT_EQ(keysOf(loaded().cards), byImpact([](int n) { return !archived(n) && n % 10 == 2; }));
    // The text holds across a view change.
    send(ChangeView{viewId(5)});
    EXPECT_EQ(keysOf(loaded().cards), QStringList{"PD-32"});
    send(SearchForIdea{QString()});
    // An empty text lifts the search and brings back all the cards of the current view, not those
    // of the view the search began in.
    EXPECT_EQ(keysOf(loaded().cards), ideaKeys(archived));
}

TEST_F(JiraProductDiscoveryBlocTest, AnUnreadableProjectIsAFailureWithRetry)
{
    // Pairs a label for the failure trace with a step that spoils one answer of the site. The step
    // gets the fixture as an argument, so the table can be built from lambdas that capture
    // nothing.
    struct Case
    {
        const char *name;
        std::function<void(JiraProductDiscoveryBlocTest &)> breakSite;
    };
    const Case cases[] = {
        {"configuration reports errors", [](auto &t) { t.project().failingOperations << "jira_polaris_ProjectQuery_reduced"; }},
        {"configuration of the wrong kinds",
         [](auto &t) {
             // A rank that is no whole number fails the configuration's read.
             t.project().viewsets.at(0).at("views").at(0).as_object()["rank"] = 2.0;
         }},
        {"ideas answer 500",
         [](auto &t) {
             t.jira->addFault("POST", QStringLiteral("/rest/polaris/issues/search"),
                              fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
         }},
        {"no ideas answer",
         [](auto &t) { t.jira->addFault("POST", QStringLiteral("/rest/polaris/issues/search"), fake_jira::Fault::drop()); }},
        {"ideas answer without its list",
         [](auto &t) {
             // The answer is a success with well-formed JSON that merely lacks the ideas. It has
             // to count as a failed load, not as a project with no ideas.
             t.jira->route("POST", QStringLiteral("/rest/polaris/issues/search"), [](const auto &, const auto &) {
                 return fake_jira::FakeResponse::json(R"({"users":{},"statuses":{}})");
             });
         }},
        {"no cloud id",
         [](auto &t) {
             t.jira->route("GET", QStringLiteral("/_edge/tenant_info"), [](const auto &, const auto &) {
                 return fake_jira::FakeResponse::json("{}");
             });
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts: the site is started anew, the component is made for it, and the answer
        // is spoiled before the load asks for it.
        start(fake_jira::FakeJira::Deployment::Cloud);
        makeBloc_();
        c.breakSite(*this);
        load();
        // Has to be an ASSERT: std::get in the next check throws when the state is of another
        // kind.
        ASSERT_TRUE(std::holds_alternative<JiraProductDiscoveryFailed>(bloc->state()));
        EXPECT_EQ(std::get<JiraProductDiscoveryFailed>(bloc->state()).message, JiraProductDiscoveryBloc::loadFailedMessage);
        EXPECT_FALSE(bloc->isLoaded);
        // Retry once the site answers again.
        start(fake_jira::FakeJira::Deployment::Cloud);
        // The retry here runs on a new component; the next test covers a retry on the one that
        // failed.
        closeBloc();
        makeBloc_();
        load();
        EXPECT_EQ(loaded().cards.size(), 35);
    }
}

TEST_F(JiraProductDiscoveryBlocTest, RetryOnTheSameComponentLoadsOnceTheSiteAnswers)
{
    // The fault is limited to one request, so it is used up by the first load and the second gets
    // the normal answer without the site being touched.
    jira->addFault("POST", QStringLiteral("/rest/polaris/issues/search"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    load();
    ASSERT_TRUE(std::holds_alternative<JiraProductDiscoveryFailed>(bloc->state()));
    load();
    EXPECT_EQ(loaded().cards.size(), 35);
    // The site's id is asked once per component.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/_edge/tenant_info")).size(), 1);
}

TEST_F(JiraProductDiscoveryBlocTest, AViewChangeSupersedesALoadInFlight)
{
    load();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Just one ideas request is held, and it gets its normal answer on release. The late answer is
    // therefore a good one, and being superseded is the sole reason to drop it.
    jira->addFault("POST", QStringLiteral("/rest/polaris/issues/search"), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(LoadJiraProductDiscovery{projectId, QStringLiteral("Product Ideas"), true, std::nullopt});
    // Without this wait the view change could be handled before the load had sent its request, and
    // nothing would be in flight to supersede.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The load waits for its ideas; the change is handled meanwhile.
    bloc->add(ChangeView{viewId(5)});
    ASSERT_TRUE(waitUntil([&] { return loaded().cards.size() == 5; }));
    // Taken after the change's own state has arrived and before the release, so any further state
    // can come from the old load alone.
    const auto states = recorder->states().size();
    hold->release();
    // Waiting until no handler runs gives the old load its chance to emit. Checking the count
    // right after the release would pass even if a state came later.
    EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(recorder->states().size(), states);
    EXPECT_EQ(loaded().viewName, QStringLiteral("Archived ideas"));
    EXPECT_EQ(loaded().cards.size(), 5);
}

TEST_F(JiraProductDiscoveryBlocTest, AReloadKeepsTheCardsAndEndsRefreshing)
{
    load();
    // With this many states recorded, the reload's state sits at index "before", and the first
    // state of the single-idea load at "before + 1", which is the one read below.
    const auto before = recorder->states().size();
    load(true);
    ASSERT_EQ(recorder->states().size(), before + 1);
    EXPECT_TRUE(loaded().refreshing);
    EXPECT_EQ(loaded().cards.size(), 35);
    // A load for one idea shows it loading, then without.
    send(LoadJiraProductDiscovery{projectId, QStringLiteral("Product Ideas"), false, QStringLiteral("PD-3")});
    const auto &states = recorder->states();
    ASSERT_GE(states.size(), before + 3);
    const auto *spinning = std::get_if<JiraProductDiscoveryLoadedState>(&states.at(before + 1));
    ASSERT_TRUE(spinning);
    EXPECT_EQ(spinning->loadingIdea, std::optional<QString>(QStringLiteral("PD-3")));
    EXPECT_FALSE(loaded().loadingIdea);
}

// The component keeps the votes it sorts by between evaluations: a load with other votes sorts
// by the new ones.
TEST_F(JiraProductDiscoveryBlocTest, AVotesSortFollowsTheVotesOfEachLoad)
{
    load();
    ASSERT_TRUE(bloc->currentView && bloc->currentView->id);
    // This is the fake site's own view object, so the edit shows up in the answer to the next
    // load. The sort entry's key alone is replaced; its direction stays as it was.
    json::object *view = project().view(*bloc->currentView->id);
    ASSERT_TRUE(view);
    json::array &sort = view->at("sort").as_array();
    ASSERT_FALSE(sort.empty());
    sort[0].as_object()["field"].as_object()["key"] = "customfield_10115"; // Votes, descending
    load(true);
    ASSERT_EQ(keysOf(bloc->sortFields), QStringList({"customfield_10115"}));
    // The most votes (3) are PD-2, 14, 26 and 38's: ties go by rank in the sort's direction.
    EXPECT_EQ(keysOf(loaded().cards).mid(0, 4), QStringList({"PD-38", "PD-26", "PD-14", "PD-2"}));

    json::array &votes = project().plays.front().as_object().at("contributions").as_array();
    // The 9 votes go to the idea with id 20005, which is PD-5. That beats the top count of 3, so
    // PD-5 moves to the front and the four tied ideas keep their order behind it. Votes remembered
    // from the previous load would leave PD-38 first.
    votes.push_back(json::object{{"id", "vote-new"}, {"amount", 9},
                                 {"subject", project().ideaAri(QStringLiteral("20005")).toStdString()}});
    load(true);
    EXPECT_EQ(keysOf(loaded().cards).mid(0, 5), QStringList({"PD-5", "PD-38", "PD-26", "PD-14", "PD-2"}));
}

TEST_F(JiraProductDiscoveryBlocTest, ClosingWhileAnAnswerIsHeldTouchesNothing)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // No limit is set on this hold, so it catches each GraphQL request the load makes; their
    // number isn't fixed here, hence the wait for at least one.
    jira->addFault("POST", QStringLiteral("/gateway/api/graphql"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(LoadJiraProductDiscovery{projectId, QStringLiteral("Product Ideas"), false, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    recorder.reset();
    // A QPointer becomes null by itself when its object is destroyed, so it can still be asked
    // after the owner has let go, where a plain pointer would dangle.
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    hold->release();
    // The component ends once its answers are in, writing nothing of them.
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// Its SetUp replaces the base one rather than adding to it, so the tests of this fixture begin
// with a Data Center site and a component made for it. The site has to be started before the
// component is created.
class JiraProductDiscoveryDataCenterTest : public JiraProductDiscoveryBlocTest
{
public:
    void SetUp() override
    {
        DiscoverySite::start(fake_jira::FakeJira::Deployment::DataCenter);
        makeBloc_();
    }
};

TEST_F(JiraProductDiscoveryDataCenterTest, DataCenterIsNotAskedAndTheScreenSaysSo)
{
    // Forgets whatever was asked during SetUp, so the empty list checked below speaks for the load
    // alone: the component refuses before sending a single request.
    jira->clearRequests();
    load();
    ASSERT_TRUE(std::holds_alternative<JiraProductDiscoveryFailed>(bloc->state()));
    EXPECT_EQ(std::get<JiraProductDiscoveryFailed>(bloc->state()).message, JiraProductDiscoveryBloc::cloudOnlyMessage);
    EXPECT_TRUE(jira->requests().isEmpty());
    EXPECT_FALSE(jira->discovery());
}

} // namespace
