// One objects list's component on each fake deployment: the navigation list in pages of 25,
// the filters, AQL inside a type and across the workspace, the name search, and what a newer
// load or a short page ends.
#include "assets_site.h"

#include "screens/asset_management/objects_list_screen/objects_list_bloc.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::StateRecorder;
using testing_support::waitUntil;
namespace ol = objects_list;

// Tests the component without any window: events go in, states and recorded requests come out. The
// fake site's type 23 is the laptops, 60 of them unless a test restarts the site with another
// number.
class ObjectsListBlocTest : public AssetsSite
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the component is made from the api it sets up.
        AssetsSite::SetUp();
        bloc = makeBloc<ObjectsListBloc>(*api);
        schema.id = QStringLiteral("3");
        schema.name = QStringLiteral("IT Assets");
    }
    // Lets the component go while the api it was made with is still there.
    void TearDown() override { bloc.reset(); }

    // Fills in just the id and the schema's id; typeOf(23) has the id "23" in schema "3".
    model::assets::SchemaObjecttype typeOf(int id) const
    {
        model::assets::SchemaObjecttype type;
        type.id = QString::number(id);
        type.objectSchemaId = QStringLiteral("3");
        return type;
    }
    // Null in any state but the loaded one. The pointer leads into the component's current state,
    // so ask again after an event instead of keeping it.
    const ol::ObjectsListLoaded *loaded() const { return std::get_if<ol::ObjectsListLoaded>(&bloc->state()); }
    /// Sends the event and waits until a load it started has ended.
    bool loads(ol::ObjectsListEvent event)
    {
        // Recording starts before the event is sent, so that a short loading state is not missed.
        StateRecorder<ObjectsListBloc> states(*bloc);
        bloc->add(std::move(event));
        // Both conditions are needed: a loading state has been seen, and the latest state is
        // another one. Loading alone keeps waiting; Loading then Loaded, or Loading then an error,
        // ends it, so true does not mean that the load succeeded.
        return waitUntil([&] {
            const auto &seen = states.states();
            return !seen.empty() && !std::holds_alternative<ol::ObjectsListLoading>(seen.back()) &&
                   std::any_of(seen.begin(), seen.end(),
                               [](const auto &state) { return std::holds_alternative<ol::ObjectsListLoading>(state); });
        });
    }
    // The arguments choose the kind of list: a type alone gives the navigation list, a type with
    // AQL a query inside it, AQL alone a query across the workspace, and neither an empty list.
    bool open(std::optional<int> type, std::optional<QString> aql = std::nullopt, bool withSchema = true)
    {
        return loads(ol::GetInitialObjects{workspace(), withSchema ? std::optional(schema) : std::nullopt, aql,
                                           type ? std::optional(typeOf(*type)) : std::nullopt});
    }
    /// Asks for the next page and waits until the list is no longer loading more.
    void page()
    {
        bloc->add(ol::ObjectsListPagination{});
        // Handled once the component waits for nothing: a page asked for has come, or none was asked.
        EXPECT_TRUE(idle());
    }
    /// Runs the queued events until the component has no request under way.
    bool idle()
    {
        // The queued events are run before the count is read. Otherwise an event not yet handled
        // would look like a component with nothing to do.
        return waitUntil([&] {
            QCoreApplication::sendPostedEvents();
            return bloc->runningCount() == 0;
        });
    }
    // Gives -1 when the list is not loaded, so a failed load is not mistaken for an empty list.
    qsizetype shown() const { return loaded() ? loaded()->objects.size() : -1; }
    // The record grows until clearRequests(), so first() is the first page only as long as nothing
    // was loaded before it.
    QList<fake_jira::RecordedRequest> navlists() const { return jira->requestsTo(assetPath(QStringLiteral("/object/navlist"))); }

    BlocPtr<ObjectsListBloc> bloc;
    model::assets::ObjectSchema schema;
};

TEST_P(ObjectsListBlocTest, PagesThroughATypeUntilItsLastShortPage)
{
    ASSERT_TRUE(open(23));
    EXPECT_EQ(shown(), 25);
    EXPECT_TRUE(loaded()->attributesLoaded);
    EXPECT_FALSE(loaded()->chips.isEmpty());
    const auto first = bodyOf(navlists().first()).as_object();
    EXPECT_EQ(first.at("page"), 1);
    EXPECT_EQ(first.at("resultsPerPage"), 25);
    EXPECT_EQ(first.at("objectSchemaId"), "3");
    page();
    EXPECT_EQ(shown(), 50);
    page();
    // 25 + 25 + 10: the third page is the short one.
    EXPECT_EQ(shown(), 60);
    page();
    EXPECT_EQ(navlists().size(), 3) << "60 of 60: no fourth page";
    EXPECT_TRUE(bodyOf(navlists()[1]).as_object().at("objectSchemaId").is_null()) << "later pages send no schema";

    // 25 of 25 asks for nothing more.
    ASSERT_TRUE(open(24));
    // The only page is full here, so it is the total and not the page's length that must stop the
    // paging.
    EXPECT_EQ(shown(), 25);
    jira->clearRequests();
    page();
    EXPECT_TRUE(navlists().isEmpty());
}

TEST_P(ObjectsListBlocTest, AFailedPageIsAskedAgainAndAShortPageEndsThePaging)
{
    ASSERT_TRUE(open(23));
    // Refuses one request only, so the next page() gets a proper answer.
    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist")), refused(500).times(1));
    page();
    EXPECT_EQ(shown(), 25) << "the loaded objects stay";
    EXPECT_FALSE(loaded()->isLoadingMore);
    page();
    EXPECT_EQ(shown(), 50);
    // The failed request did not move the page number on; otherwise page 3 would be asked and
    // objects 26 to 50 would be missing.
    EXPECT_EQ(bodyOf(navlists().last()).as_object().at("page"), 2) << "the failed page again";

    // A type that shrank on the site: its short page ends the paging though the first total said more.
    restart(30);
    ASSERT_TRUE(open(23));
    const auto objects = jira->requestsTo(assetPath(QStringLiteral("/object/navlist")));
    // With 25 of 30 shown there is still a page to ask for. Its answer is empty yet keeps the
    // total at 30, so a check of the total alone would ask again and again.
    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist")),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                       R"({"objectEntries":[],"objectTypeAttributes":[],"totalFilterCount":30})")).times(1));
    page();
    EXPECT_EQ(shown(), 25);
    jira->clearRequests();
    page();
    page();
    EXPECT_TRUE(navlists().isEmpty()) << "an empty page ends it";
}

TEST_P(ObjectsListBlocTest, AFilterReloadsFromTheFirstPageAndDropsAPageOnItsWay)
{
    ASSERT_TRUE(open(23));
    page();
    ASSERT_EQ(shown(), 50);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // One request only: the third page is held, while the filter's own request right after it is
    // answered.
    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist")), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(ol::ObjectsListPagination{});
    // The page must have reached the site before the filter is applied, or there would be no late
    // answer to drop.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_TRUE(loads(ol::ApplyFilter{QStringLiteral("135"), {QStringLiteral("SN-1"), QStringLiteral("SN-2")},
                                      {QStringLiteral("SN-1"), QStringLiteral("SN-2")}}));
    hold->release();
    ASSERT_TRUE(idle()) << "the late page was answered";
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown(), 2) << "the late third page does not join the filtered list";
    // The filter's request was the last to arrive, although the held page was answered after it.
    const auto body = bodyOf(navlists().last()).as_object();
    EXPECT_EQ(body.at("page"), 1);
    EXPECT_EQ(boost::json::serialize(body.at("filters")),
              R"([{"objectTypeAttributeId":"135","selectedValues":["SN-1","SN-2"]}])");
    const auto chip = std::find_if(loaded()->chips.begin(), loaded()->chips.end(),
                                   [](const ObjectFilterChip &c) { return c.attributeId == QStringLiteral("135"); });
    ASSERT_NE(chip, loaded()->chips.end());
    EXPECT_TRUE(chip->selected);
    // The label has the first chosen value and the number of further ones: SN-1 and SN-2 give
    // "SN-1 +1".
    EXPECT_EQ(chip->label, QStringLiteral("SN-1 +1"));

    // A pull keeps the filters.
    ASSERT_TRUE(open(23));
    EXPECT_EQ(shown(), 2);
}

TEST_P(ObjectsListBlocTest, AqlInsideATypeIsPagedAndAcrossTheWorkspaceComesInOneAnswer)
{
    ASSERT_TRUE(open(23, QStringLiteral("Serial = SN-1")));
    EXPECT_EQ(shown(), 1);
    const auto aql = jira->requestsTo(assetPath(QStringLiteral("/object/navlist/aql")));
    ASSERT_EQ(aql.size(), 1);
    EXPECT_EQ(bodyOf(aql.first()).as_object().at("qlQuery"), "Serial = SN-1");
    EXPECT_TRUE(loaded()->attributesLoaded);
    EXPECT_TRUE(loaded()->chips.isEmpty()) << "an AQL answer keeps the chips of the last navigation list";

    // Changes only the query. The type stays the laptops, so a monitor's name finds nothing.
    ASSERT_TRUE(loads(ol::GetObjectsByAql{QStringLiteral("Name = \"Monitor 1\"")}));
    EXPECT_EQ(shown(), 0) << "inside the laptops";

    ASSERT_TRUE(open(std::nullopt, QStringLiteral("Serial = SN-1"), false));
    if (cloud()) {
        EXPECT_EQ(shown(), 1);
        EXPECT_FALSE(loaded()->isLoadingMore) << "no spinner at the end of a result that comes in one answer";
        ASSERT_EQ(jira->requestsTo(assetPath(QStringLiteral("/object/aql"))).size(), 1);
    } else {
        EXPECT_EQ(shown(), 0) << "Data Center has no workspace-wide query";
    }
    jira->clearRequests();
    page();
    // Looks at the whole record, not just the navigation list, so a page asked for on any path
    // would show.
    EXPECT_TRUE(jira->requests().isEmpty()) << "one answer, no pages";

    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist/aql")), refused(400).times(1));
    // The refused query still counts as a load that ended, so open() is true and the state has to
    // be checked for the error.
    ASSERT_TRUE(open(23, QStringLiteral("bad (")));
    EXPECT_TRUE(std::holds_alternative<ol::ObjectsListLoadingError>(bloc->state()));
}

TEST_P(ObjectsListBlocTest, NeitherTypeNorQueryIsAnEmptyList)
{
    // Even without a request the component passes through its loading state, or open() would not
    // return true.
    ASSERT_TRUE(open(std::nullopt, std::nullopt, true));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(navlists().isEmpty());
}

TEST_P(ObjectsListBlocTest, TheNameSearchStaysAppliedAsPagesArrive)
{
    ASSERT_TRUE(open(23));
    bloc->add(ol::SearchText{QStringLiteral("LAPTOP 2")});
    // The search text can be in the state while the search is still loading, so both are waited
    // for before counting.
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->searchText == QStringLiteral("LAPTOP 2") && !loaded()->isLoadingMore; }));
    // Laptop 2 and 20 to 25 of the first page (Laptop 1 to 25).
    EXPECT_EQ(shown(), 7) << "any case";
    ASSERT_TRUE(loaded()->othersSection);
    // On Data Center the section is there but empty; on Cloud it holds further matches.
    EXPECT_EQ(loaded()->othersSection->objects.isEmpty(), !cloud());
    page();
    EXPECT_EQ(shown(), 11) << "Laptop 26 to 29 join; the others stay hidden";
    EXPECT_TRUE(loaded()->othersSection);

    bloc->add(ol::SearchText{QStringLiteral("zz-none")});
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->searchText == QStringLiteral("zz-none") && !loaded()->isLoadingMore; }));
    EXPECT_EQ(shown(), 0);
    // Here the section is missing altogether, which is not the same as the empty one above.
    EXPECT_FALSE(loaded()->othersSection) << "nothing anywhere: no section";

    bloc->add(ol::ClearSearchText{});
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->searchText.isEmpty(); }));
    // Both loaded pages are back: the search only hid their objects and did not drop them.
    EXPECT_EQ(shown(), 50);
}

TEST_P(ObjectsListBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist")), fake_jira::Fault::normal().heldBy(hold));
    // Sent with add() and not through open(), which would wait for an end that the held answer
    // keeps from coming.
    bloc->add(ol::GetInitialObjects{workspace(), schema, std::nullopt, typeOf(23)});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The component goes while its request is still at the site; the answer released next finds it
    // closed, and nothing may be left ending.
    bloc.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(ObjectsListBlocTest);

} // namespace
