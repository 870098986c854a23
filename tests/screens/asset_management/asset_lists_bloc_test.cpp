// The app-wide Assets components on each fake deployment: the workspace and its schemas, a
// schema's type tree, the searches beside them, and what an older answer or another account may
// no longer change.
#include "assets_site.h"

#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_bloc.h"
#include "support/state_recorder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::StateRecorder;
using testing_support::waitUntil;
namespace schemas = object_schemas_list;
namespace types = objecttypes_list;

// A schema without a name adds an empty string instead of being skipped, so the result has one
// entry per schema and comparing it checks number and order along with the names.
QStringList namesOf(const QList<model::assets::ObjectSchema> &list)
{
    QStringList names;
    for (const auto &schema : list)
        names << schema.name.value_or(QString());
    return names;
}

// Writes the tree by recursion, siblings joined with a space. The brackets follow hasChildren and
// not the list, so a node flagged as a parent but holding no children shows "[]", and children
// below an unflagged node do not show.
QString shape(const QList<model::assets::SchemaObjecttype> &nodes)
{
    QStringList parts;
    for (const auto &node : nodes)
        parts << node.name.value_or(QString()) + (node.hasChildren ? u'[' + shape(node.children) + u']' : QString());
    return parts.join(u' ');
}

class ObjectSchemasListBlocTest : public AssetsSite
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the bloc is built from *api, which this class does not
        // set itself.
        AssetsSite::SetUp();
        bloc = makeBloc<ObjectSchemasListBloc>(*api, generation());
    }
    // Lets go of the bloc before GoogleTest destroys the fixture and the base class's members with
    // it.
    void TearDown() override { bloc.reset(); }

    // Null in any other state, so assert it before reading through it. The pointer looks into the
    // bloc's present state: call this anew after an event instead of keeping the result.
    const schemas::ObjectSchemasListLoaded *loaded() const
    {
        return std::get_if<schemas::ObjectSchemasListLoaded>(&bloc->state());
    }
    /// Loads and waits for the state that ends the load.
    bool load()
    {
        // Made before the event is added, so that the Loading state cannot slip past unrecorded.
        StateRecorder<ObjectSchemasListBloc> states(*bloc);
        bloc->add(schemas::GetWorkspace{});
        return waitUntil([&] {
            const auto &seen = states.states();
            // Waiting for "not Loading" alone would be met at once by the state from before the
            // load. So the wait wants Loading to have been seen and some state after it: [Loading]
            // waits on, while [Loading, Loaded] ends it. An error state ends it too, so true means
            // the load is over, not that it worked, and the tests then check which state they got.
            const auto started = std::find_if(seen.begin(), seen.end(), [](const auto &state) {
                return std::holds_alternative<schemas::ObjectSchemasListLoading>(state);
            });
            return started != seen.end() && started + 1 != seen.end() &&
                   !std::holds_alternative<schemas::ObjectSchemasListInitial>(seen.back());
        });
    }
    /// The final state of a search: loaded with a section in its results form, or none.
    bool searched(const QString &text)
    {
        // The text is compared as well, because the search before this one may have left a Loaded
        // state whose section is already finished. A null section counts as finished, as a search
        // that finds nothing ends without one.
        bloc->add(schemas::SearchText{text});
        return waitUntil([&] {
            const auto *list = loaded();
            return list && list->searchText == text && !(list->section && list->section->isLoading);
        });
    }

    BlocPtr<ObjectSchemasListBloc> bloc;
};

TEST_P(ObjectSchemasListBlocTest, LoadsTheWorkspaceAndItsSchemas)
{
    // The recorder inside load() is gone when load() returns; this one keeps the order of the
    // states for the checks below.
    StateRecorder<ObjectSchemasListBloc> states(*bloc);
    ASSERT_TRUE(load());
    ASSERT_GE(states.states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<schemas::ObjectSchemasListLoading>(states.states()[0]));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(namesOf(loaded()->schemas), QStringList({"IT Assets", "HR Assets"}));
    EXPECT_EQ(loaded()->workspaceId, workspace());
    EXPECT_FALSE(loaded()->section);
    EXPECT_EQ(jira->requestsTo(workspacePath).size(), cloud() ? 1 : 0) << "Data Center asks for no workspace";
    EXPECT_EQ(jira->requestsTo(assetPath(QStringLiteral("/objectschema/list"))).size(), 1);
}

TEST_P(ObjectSchemasListBlocTest, RefusalsAndEmptyAnswers)
{
    struct Case
    {
        const char *name;
        QString path;
        fake_jira::Fault fault;
        // True where the load must end in AssetsConfigurationRequired, false where it must end in
        // ObjectSchemasListLoadingError. In the table a 403 leads to the first, and a 404 or an
        // empty list of workspaces to the second.
        bool configuration;
    };
    std::vector<Case> cases{
        {"list refused", assetPath(QStringLiteral("/objectschema/list")), refused(403), true},
        {"list missing", assetPath(QStringLiteral("/objectschema/list")), refused(404), false},
    };
    // Only Cloud asks for the workspace. On Data Center a fault on that path would never be met,
    // and the load would succeed where the case expects a failure.
    if (cloud()) {
        cases.push_back({"workspace refused", workspacePath, refused(403), true});
        cases.push_back({"no workspace", workspacePath,
                         fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"values":[]})")), false});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        jira->clearFaults();
        jira->addFault("GET", c.path, c.fault);
        ASSERT_TRUE(load());
        if (c.configuration)
            EXPECT_TRUE(std::holds_alternative<schemas::AssetsConfigurationRequired>(bloc->state()));
        else
            ASSERT_TRUE(std::holds_alternative<schemas::ObjectSchemasListLoadingError>(bloc->state()));
        // The same bloc has to get from its failed state to Loaded once the fault is gone, which
        // also means that each case starts from a working list.
        jira->clearFaults();
        ASSERT_TRUE(load()) << "a pull tries again";
        EXPECT_TRUE(loaded());
    }
}

TEST_P(ObjectSchemasListBlocTest, SearchesTheNamesAndTheWorkspace)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(searched(QStringLiteral("HR")));
    // The text narrows the list to one schema of two, while the section below still carries both.
    EXPECT_EQ(namesOf(loaded()->schemas), QStringList({"HR Assets"}));
    ASSERT_TRUE(loaded()->section) << "a matching schema keeps the section";
    EXPECT_EQ(namesOf(*loaded()->section->schemas), QStringList({"IT Assets", "HR Assets"})) << "every schema opens rows";

    // No schema is called this, so only the workspace-wide search can fill the screen: Cloud shows
    // a section with objects, Data Center an empty list without a section.
    ASSERT_TRUE(searched(QStringLiteral("Laptop 1")));
    EXPECT_TRUE(loaded()->schemas.isEmpty());
    if (cloud()) {
        ASSERT_TRUE(loaded()->section);
        EXPECT_FALSE(loaded()->section->objects.isEmpty());
        EXPECT_EQ(loaded()->section->workspaceId, QStringLiteral("a1b2c3"));
    } else {
        EXPECT_FALSE(loaded()->section) << "Data Center finds nothing workspace-wide";
        EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/insight/1.0/rapidsearch/object")).isEmpty());
    }

    // The bloc is already in Loaded here, so the wait has to look for the emptied text and not
    // just for the state.
    bloc->add(schemas::ClearSearchText{});
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->searchText.isEmpty(); }));
    EXPECT_EQ(loaded()->schemas.size(), 2);
    EXPECT_FALSE(loaded()->section);
}

TEST_P(ObjectSchemasListBlocTest, AnOlderSearchAnsweringLastChangesNothing)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center sends no workspace-wide search";
    ASSERT_TRUE(load());
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // times(1) spends the hold on the first search only, so the "HR" search gets its answer while
    // "Laptop" is still waiting.
    jira->addFault("GET", assetPath(QStringLiteral("/rapidsearch/object")), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(schemas::SearchText{QStringLiteral("Laptop")});
    // The first request must have reached the site before the second search starts, or the second
    // could take the hold and the order under test would be turned round.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_TRUE(searched(QStringLiteral("HR")));
    // A copy by value, because loaded() points into a state that a late answer could replace.
    const schemas::ObjectSchemasListLoaded newest = *loaded();
    hold->release();
    // Waits until the type search has been requested twice in all, so the older search has had its
    // turn as well before the states are compared.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(assetPath(QStringLiteral("/rapidsearch/objecttype"))).size() == 2; }));
    QCoreApplication::processEvents();
    // A condition that never holds makes this a plain wait of 100 ms, and its result is ignored. A
    // change that must not happen gives no signal to wait for, so the test can only leave time for
    // it.
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(*loaded(), newest) << "the newest text's answers stay";
}

TEST_P(ObjectSchemasListBlocTest, AnotherAccountForgetsTheSchemas)
{
    ASSERT_TRUE(load());
    EXPECT_TRUE(bloc->isForActiveAccount());
    switchAccount();
    EXPECT_FALSE(bloc->isForActiveAccount());
    // The reset comes with the next event and not with the switch itself, so a recorder made after
    // switchAccount() still sees both steps: first Initial, then Loaded with no schemas.
    StateRecorder<ObjectSchemasListBloc> states(*bloc);
    bloc->add(schemas::ClearSearchText{});
    ASSERT_TRUE(states.waitForCount(2));
    EXPECT_TRUE(std::holds_alternative<schemas::ObjectSchemasListInitial>(states.states()[0]));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(loaded()->schemas.isEmpty()) << "the other account's schemas are gone";
    EXPECT_TRUE(bloc->schemas().isEmpty());

    // A load of the old account answering after the switch is dropped.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The second part needs the load under way at the moment of the switch, so its answer is held
    // until the account has changed.
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/list")), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(schemas::GetWorkspace{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    switchAccount();
    hold->release();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(bloc->schemas().isEmpty());
    // Both a state other than Loaded and a Loaded state without schemas pass; only schemas from
    // the old account's answer fail.
    EXPECT_FALSE(loaded() && !loaded()->schemas.isEmpty());
}

TEST_P(ObjectSchemasListBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/list")), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(schemas::GetWorkspace{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The bloc goes while its request is still open, and only then is the answer let through.
    // endingCount() is static, so it can be read without the bloc, and it has to come back to
    // zero.
    bloc.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; }));
}

// GoogleTest runs the TEST_P bodies of a suite only when the suite is instantiated; cloud() then
// tells a body which deployment it is on.
TRELLIQ_BOTH_DEPLOYMENTS(ObjectSchemasListBlocTest);

class ObjecttypesListBlocTest : public AssetsSite
{
protected:
    void SetUp() override
    {
        AssetsSite::SetUp();
        bloc = makeBloc<ObjecttypesListBloc>(*api, generation());
    }
    void TearDown() override { bloc.reset(); }

    const types::ObjecttypesListLoaded *loaded() const { return std::get_if<types::ObjecttypesListLoaded>(&bloc->state()); }
    // The schema id is compared along with the state, so that a tree loaded earlier does not end
    // the wait: after "3", a load of "99" waits until the state itself carries "99". This works
    // because the tests ask for another id than the state already holds. As in the other fixture,
    // an error also counts as the end.
    bool load(const QString &schemaId)
    {
        model::assets::ObjectSchema schema;
        schema.id = schemaId;
        bloc->add(types::GetSchemaObjectTypes{workspace(), schemaId, {schema}});
        return waitUntil([&] {
            return types::schemaOf(bloc->state()) == schemaId &&
                   !std::holds_alternative<types::ObjecttypesListLoading>(bloc->state());
        });
    }
    bool searched(const QString &text)
    {
        bloc->add(types::SearchText{text});
        return waitUntil([&] {
            return loaded() && loaded()->searchText == text && !(loaded()->section && loaded()->section->isLoading);
        });
    }

    BlocPtr<ObjecttypesListBloc> bloc;
};

TEST_P(ObjecttypesListBlocTest, ASchemasTypesAsATree)
{
    ASSERT_TRUE(load(QStringLiteral("3")));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shape(loaded()->types), QStringLiteral("Hardware[Laptop Monitor] Person Empty"));
    EXPECT_EQ(loaded()->schemaId, QStringLiteral("3"));
    // One request for the flat list is enough for the whole tree; the nesting is worked out from
    // it.
    EXPECT_EQ(jira->requestsTo(assetPath(QStringLiteral("/objectschema/3/objecttypes/flat"))).size(), 1);

    // The fake site does not serve this schema, so the load ends in an error that names the schema
    // it belongs to.
    ASSERT_TRUE(load(QStringLiteral("99")));
    const auto *error = std::get_if<types::ObjecttypesListLoadingError>(&bloc->state());
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.isEmpty());
    EXPECT_EQ(error->schemaId, QStringLiteral("99"));

    // Valid JSON of the wrong shape, an object where a list is expected, ends in the fixed
    // message. times(1) limits it to this one load.
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/3/objecttypes/flat")),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"not":"a list"})")).times(1));
    ASSERT_TRUE(load(QStringLiteral("3")));
    // Fetched again, since the earlier pointer looked into the state of schema 99.
    error = std::get_if<types::ObjecttypesListLoadingError>(&bloc->state());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, QStringLiteral("Error loading object types"));
}

TEST_P(ObjecttypesListBlocTest, SearchListsEachMatchWithItsOwnSubtree)
{
    ASSERT_TRUE(load(QStringLiteral("3")));
    ASSERT_TRUE(searched(QStringLiteral("HARD")));
    EXPECT_EQ(shape(loaded()->types), QStringLiteral("Hardware[Laptop Monitor]")) << "any case; children below it";
    ASSERT_TRUE(loaded()->section);
    ASSERT_TRUE(searched(QStringLiteral("mon")));
    EXPECT_EQ(shape(loaded()->types), QStringLiteral("Monitor")) << "listed without its parent";
    ASSERT_TRUE(loaded()->section);
    // Compares two flags: on Cloud both are false, as objects were found, and on Data Center both
    // are true. The section itself is there on both, because a type of the tree matches.
    EXPECT_EQ(loaded()->section->objects.isEmpty(), !cloud()) << "Cloud finds the monitors workspace-wide";
    ASSERT_TRUE(loaded()->section->schemas);
    EXPECT_EQ(loaded()->section->schemas->size(), 1) << "the tree's own schema";

    ASSERT_TRUE(searched(QStringLiteral("nothing at all")));
    EXPECT_TRUE(loaded()->types.isEmpty());
    EXPECT_FALSE(loaded()->section);

    // Empties the log of requests, so the check at the end counts only what clearing the text
    // sends.
    jira->clearRequests();
    bloc->add(types::SearchText{QString()});
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->searchText.isEmpty(); }));
    EXPECT_EQ(shape(loaded()->types), QStringLiteral("Hardware[Laptop Monitor] Person Empty"));
    EXPECT_TRUE(jira->requests().isEmpty()) << "the whole tree again without a request";
}

TEST_P(ObjecttypesListBlocTest, ANewerLoadAndAnotherAccountWin)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/3/objecttypes/flat")),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    model::assets::ObjectSchema it;
    it.id = QStringLiteral("3");
    bloc->add(types::GetSchemaObjectTypes{workspace(), QStringLiteral("3"), {it}});
    // Schema 3's request has to be waiting at the site before schema 4 is asked for, so that its
    // answer is sure to come last.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_TRUE(load(QStringLiteral("4")));
    hold->release();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->schemaId, QStringLiteral("4")) << "schema 3's late answer does not show under 4";
    EXPECT_EQ(shape(loaded()->types), QStringLiteral("Employee"));

    switchAccount();
    EXPECT_FALSE(bloc->isForActiveAccount());
    bloc->add(types::ClearSearchText{});
    // Loaded still holds from schema 4, so the wait also asks for isForActiveAccount(), which
    // turns true only when the bloc has taken up the new account.
    ASSERT_TRUE(waitUntil([&] { return bloc->isForActiveAccount() && loaded(); }));
    EXPECT_TRUE(loaded()->types.isEmpty());
    EXPECT_TRUE(loaded()->schemaId.isEmpty());
}

TEST_P(ObjecttypesListBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/3/objecttypes/flat")),
                   fake_jira::Fault::normal().heldBy(hold));
    model::assets::ObjectSchema it;
    bloc->add(types::GetSchemaObjectTypes{workspace(), QStringLiteral("3"), {it}});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The same order as in the schemas test: first the bloc goes, then the held answer is
    // released.
    bloc.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(ObjecttypesListBlocTest);

} // namespace
