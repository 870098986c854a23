/*
 * Tests the loading of an Assets object and its conversion into rows. The parameterised tests send
 * load requests to InsightDetailsScreenBloc on each fake deployment and record its states: loading
 * first, then either loaded or error. They also count the requests that arrive at the path of the
 * deployment. The plain tests below need no site: they parse small JSON objects and check which
 * field entry or row each attribute yields.
 */
#include "issue_list_site.h"

#include "screens/inisght_details_screen/insight_detail_rows.h"
#include "screens/inisght_details_screen/insight_details_screen_bloc.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

namespace {

using testing_support::StateRecorder;
using testing_support::waitUntil;

// The object screen's component on each fake deployment: a server is asked by the key, Cloud
// by the workspace and id; every failure is the error state.
class InsightDetailsBlocTest : public IssueListSite
{
protected:
    // The bloc is built from *api, so the base setup has to come first.
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<InsightDetailsScreenBloc>(*api);
    }
    // The bloc goes here, ahead of the base members it was built on.
    void TearDown() override { bloc.reset(); }

    // Carries both forms of address at once, so the choice between them is left to the bloc. For
    // 12 these are the key ITSM-12, the workspace a1b2c3 and the id a1b2c3:12.
    LoadDetailsRequest request(int n) const
    {
        return LoadDetailsRequest{QStringLiteral("ITSM-%1").arg(n), QStringLiteral("a1b2c3"),
                                  QStringLiteral("a1b2c3:%1").arg(n)};
    }
    // The resource the bloc is expected to pick from such a request; faults and request counts are
    // tied to this exact path.
    QString path(int n) const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/insight/workspace/a1b2c3/v1/object/a1b2c3:%1").arg(n)
                       : QStringLiteral("/rest/insight/1.0/object/ITSM-%1").arg(n);
    }
    /// The states of one load, once it ended.
    std::vector<InsightDetailsScreenState> load(int n)
    {
        // The recorder has to be attached before the request is added, or the loading state could
        // be missed.
        StateRecorder<InsightDetailsScreenBloc> states(*bloc);
        bloc->add(request(n));
        // Waits for two states, loading and the outcome. EXPECT is used because ASSERT cannot
        // leave a function that returns a value; callers therefore check the size before they
        // index.
        EXPECT_TRUE(states.waitForCount(2));
        return states.states();
    }

    BlocPtr<InsightDetailsScreenBloc> bloc;
};

TEST_P(InsightDetailsBlocTest, LoadsTheObjectFromItsDeploymentsResource)
{
    // Nothing is requested on construction; the bloc stays in its initial state until a load is
    // added.
    EXPECT_TRUE(std::holds_alternative<InsightDetailsScreenInitial>(bloc->state()));
    const auto states = load(12);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<InsightDetailsScreenLoading>(states[0]));
    // get_if gives null for any other state, so the assertion below guards the reads that follow.
    const auto *loaded = std::get_if<InsightDetailsScreenLoaded>(&states[1]);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->response.objectKey, QStringLiteral("ITSM-12"));
    EXPECT_EQ(loaded->response.attributes.size(), 9);
    ASSERT_EQ(jira->requestsTo(path(12)).size(), 1);
    EXPECT_EQ(jira->requestsTo(path(12)).first().method, "GET");

    // A second load (the pull) asks again and shows the fresh answer.
    const auto again = load(12);
    // A new recorder saw this load, so the two states are its own, not the sum of both loads.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<InsightDetailsScreenLoaded>(again[1]));
    EXPECT_EQ(jira->requestsTo(path(12)).size(), 2);
}

// Object 13 is the seeded object without attributes. It must end as loaded with an empty list,
// which is a different outcome from the error state.
TEST_P(InsightDetailsBlocTest, AnObjectWithoutAttributesIsAnEmptyList)
{
    const auto states = load(13);
    ASSERT_EQ(states.size(), 2u);
    const auto *loaded = std::get_if<InsightDetailsScreenLoaded>(&states[1]);
    ASSERT_TRUE(loaded) << "no attribute list is no error";
    EXPECT_TRUE(loaded->response.attributes.isEmpty());
}

// The first two cases fail because of the object that is asked for, the other two because a fault
// replaces the answer for object 12, which otherwise loads.
TEST_P(InsightDetailsBlocTest, EveryFailureIsTheErrorState)
{
    struct Case
    {
        const char *name;
        int object;
        std::optional<fake_jira::Fault> fault;
    };
    const Case cases[] = {
        {"unknown object", 77, std::nullopt},
        {"a wrong kind", 14, std::nullopt},
        {"refused", 12, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No access")))},
        {"dropped", 12, fake_jira::Fault::drop()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay on the site until they are cleared, so without this the refusal would still
        // be there in the "dropped" case.
        jira->clearFaults();
        if (c.fault)
            jira->addFault("GET", path(c.object), *c.fault);
        const auto states = load(c.object);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(std::holds_alternative<InsightDetailsScreenError>(states[1]));
        // The next load starts from loading again.
        bloc->add(request(13));
        // Ends each round in the loaded state, which shows that an error does not block later
        // loads. Faults are set on the path of the case's object, so object 13 answers normally.
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<InsightDetailsScreenLoaded>(bloc->state()); }));
    }
}

TEST_P(InsightDetailsBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", path(12), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(request(12));
    // The request must be at the site before the bloc is closed; otherwise no answer would be
    // outstanding.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(std::holds_alternative<InsightDetailsScreenLoading>(bloc->state()));
    bloc.reset();
    hold->release();
    // A closed bloc is counted as ending while its request is open, so the count can reach zero
    // only after the hold has been released.
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; })) << "the closed component ends with its answer";
}

// Supplies the deployments as parameters; without it the TEST_P bodies above would have nothing to
// run with.
TRELLIQ_BOTH_DEPLOYMENTS(InsightDetailsBlocTest);

// The rows the fake's object 12 gives: each attribute in the view of its type, in order.
TEST(InsightDetailRows, EachAttributeInTheViewOfItsType)
{
    // The starting point for the variants below: each copies this object and changes one part, so
    // a different result can be traced to that part.
    boost::json::object text = boost::json::parse(R"({"id":1,"objectTypeAttribute":{"name":"Name",
        "defaultType":{"id":0,"name":"Text"}},"objectAttributeValues":[{"value":"a","displayValue":"First"},
        {"value":"b","displayValue":"Second"}]})").as_object();
    const auto read = [](const boost::json::value &json) { return model::assets::insight::Attribute::fromJson(json); };
    const auto issue = std::make_shared<model::Issue>();

    const auto entry = insight_detail_rows::entryOf(read(text), issue);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->field.name, QStringLiteral("Name"));
    EXPECT_EQ(entry->field.schema->type, QStringLiteral("Text"));
    EXPECT_EQ(entry->field.value, boost::json::value("First")) << "the first value's display text alone";
    EXPECT_EQ(entry->kind, IssueFieldType::string);
    EXPECT_EQ(entry->issue, issue);
    EXPECT_EQ(entry->field.isSelected, false);
    EXPECT_EQ(entry->field.chosen, false);
    EXPECT_EQ(entry->field.asc, false) << "neither chosen nor sorted";

    boost::json::object date = text;
    date["objectTypeAttribute"].as_object()["defaultType"].as_object()["name"] = "Date";
    EXPECT_EQ(insight_detail_rows::entryOf(read(date), issue)->kind, IssueFieldType::date) << "the type picks the view";

    boost::json::object reference = text;
    // Replacing the whole definition removes defaultType as well. The reference type alone is
    // enough for an entry, but it gives no type name, so the view falls back to string.
    reference["objectTypeAttribute"] = boost::json::parse(R"({"name":"Owner","referenceObjectType":{"id":24,"name":"Person"}})");
    const auto owner = insight_detail_rows::entryOf(read(reference), issue);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->field.schema && !owner->field.schema->type) << "a schema without a type";
    EXPECT_EQ(owner->kind, IssueFieldType::string);

    boost::json::object empty = text;
    // No values still gives an entry, with a null value; only a missing type or definition, tested
    // last, gives none.
    empty["objectAttributeValues"] = boost::json::array{};
    const auto valueless = insight_detail_rows::entryOf(read(empty), issue);
    ASSERT_TRUE(valueless);
    EXPECT_TRUE(valueless->field.value.is_null());

    boost::json::object undisplayed = text;
    undisplayed["objectAttributeValues"] = boost::json::parse(R"([{"value":"raw"}])");
    const auto raw = insight_detail_rows::entryOf(read(undisplayed), issue);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(raw->field.value.is_null()) << "only the display text is shown";

    boost::json::object untyped = text;
    untyped["objectTypeAttribute"] = boost::json::parse(R"({"name":"Legacy"})");
    EXPECT_FALSE(insight_detail_rows::entryOf(read(untyped), issue));
    boost::json::object bare = text;
    bare.erase("objectTypeAttribute");
    EXPECT_FALSE(insight_detail_rows::entryOf(read(bare), issue));
}

// One row comes out per attribute, in the same order. Attribute 1 has no definition and attribute
// 3 no type, so rows 0 and 2 are marked empty, while "Serial" keeps index 1 and its own id 2.
TEST(InsightDetailRows, EmptyRowsKeepTheirPlace)
{
    const auto object = model::assets::insight::InsightDetailsResponse::fromJson(boost::json::parse(R"({"attributes":[
        {"id":1},
        {"id":2,"objectTypeAttribute":{"name":"Serial","defaultType":{"id":1,"name":"Integer"}},
         "objectAttributeValues":[{"displayValue":"4711"}]},
        {"id":3,"objectTypeAttribute":{"name":"Legacy"}}]})"));
    const QVariantList rows = insight_detail_rows::rowsOf(object, FieldViewContext{}, FieldViewer{},
                                                          [](const QString &, const QString &english) { return english; });
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toMap().value(QStringLiteral("empty")).toBool());
    const QVariantMap serial = rows[1].toMap();
    EXPECT_FALSE(serial.value(QStringLiteral("empty")).toBool());
    EXPECT_EQ(serial.value(QStringLiteral("name")).toString(), QStringLiteral("Serial"));
    EXPECT_EQ(serial.value(QStringLiteral("id")).toString(), QStringLiteral("2"));
    EXPECT_FALSE(serial.value(QStringLiteral("source")).toString().isEmpty());
    EXPECT_TRUE(rows[2].toMap().value(QStringLiteral("empty")).toBool());
}

} // namespace
