// The Assets reads against the site's Assets store, on each deployment: what the browse screens
// get for what they send.
#include "support/rest/family_test_fixture.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "support/fake_jira/assets/asset_browse_routes.h"
#include "support/fake_jira/assets/asset_store.h"

namespace {

// Runs each test against a store-backed fake site, once per deployment in the suite's parameters.
// The expected keys and counts come from the store's own data, so changing that data means
// changing them here.
class AssetStoreCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        FamilySitesTest::SetUp();
        // Each test gets a new store, so nothing one test does to it can reach another.
        fake_jira::AssetBrowseRoutes::install(*site, std::make_shared<fake_jira::AssetStore>());
        AssetApiCalls assets(api);
        const auto workspace = finished(assets.getAssetsWorkspace());
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // workspace that was never read.
        ASSERT_FALSE(workspace.isError());
        // Both deployments answer in the same shape here, although the id is empty on Data Center.
        ws = QString::fromStdString(std::string(workspace.value().at("values").at(0).at("workspaceId").as_string()));
    }

    template <class T>
    T finished(QCoro::Task<T> task)
    {
        auto outcome = run(std::move(task));
        EXPECT_FALSE(outcome.thrown) << outcome.thrown->toStdString();
        if (!outcome.value)
            ADD_FAILURE() << "the call did not finish";
        return std::move(*outcome.value);
    }

    // An object without a key adds an empty entry rather than being skipped, so it shows up as a
    // difference in the comparison.
    QStringList keysOf(const QList<model::assets::AssetObject> &objects)
    {
        QStringList keys;
        for (const auto &object : objects)
            keys.append(object.objectKey.value_or(QString()));
        return keys;
    }

    // Filled by SetUp and passed to every later call.
    QString ws;
};

TEST_P(AssetStoreCallsTest, SchemasAndTheTypeTreeOfASchema)
{
    EXPECT_EQ(ws, onCloud() ? QStringLiteral("a1b2c3") : QString());
    AssetApiCalls assets(api);
    const auto schemas = finished(assets.getListOfObjectSchemas(QStringLiteral("ObjectSchemasListBloc"), ws));
    ASSERT_FALSE(schemas.isError()) << schemas.error().message.toStdString();
    ASSERT_EQ(schemas.value().size(), 2);
    EXPECT_EQ(schemas.value().at(0).name, QStringLiteral("IT Assets"));
    EXPECT_EQ(schemas.value().at(0).id, QStringLiteral("3"));
    // The 88 objects are the 85 under Hardware and the 3 persons of the type tree below.
    EXPECT_EQ(schemas.value().at(0).objectCount, model::OptInt(88));
    // Only Data Center gives the schema a numeric id as well.
    EXPECT_EQ(schemas.value().at(0).idAsInt.has_value(), !onCloud());

    const auto types = finished(assets.getListOfObjecttypes(QStringLiteral("3"), ws));
    ASSERT_FALSE(types.isError());
    ASSERT_TRUE(types.value());
    QStringList tree;
    // Each type is flattened to name<parent:count. A missing count would show as -1, which keeps
    // it distinct from the real 0 of Empty. Hardware's 85 includes its children, 60 laptops and 25
    // monitors.
    for (const auto &type : *types.value())
        tree.append(type.name.value_or(QString()) + u'<' + type.parentObjectTypeId.value_or(QString()) + u':' +
                    QString::number(type.objectCount.value_or(-1)));
    EXPECT_EQ(tree, QStringList({"Hardware<:85", "Laptop<20:60", "Monitor<20:25", "Person<:3", "Empty<:0"}));

    // The check below looks at every recorded request, so the earlier, ordinary ones have to go
    // first.
    site->clearRequests();
    const auto climbing = finished(assets.getListOfObjecttypes(QStringLiteral("12/../x"), ws));
    ASSERT_TRUE(climbing.isError()) << "a scanned id reaches no other resource";
    // The id must reach the site undivided: if the dots were resolved on the way, the path would
    // name another resource and no longer contain this text.
    for (const auto &sent : site->requests())
        EXPECT_TRUE(sent.path.contains(QStringLiteral("12/../x"))) << sent.path.toStdString();
    const auto missing = finished(assets.getListOfObjecttypes(QStringLiteral("99"), ws));
    ASSERT_TRUE(missing.isError());
    EXPECT_EQ(missing.error().statusCode, 404) << missing.error().message.toStdString();
}

TEST_P(AssetStoreCallsTest, NavlistPagesThroughATypeByFiltersAndByAql)
{
    AssetApiCalls assets(api);
    QList<qsizetype> sizes;
    // With 25 objects to a page, 60 laptops give 25, 25 and 10. Page 4 lies past the end and is an
    // empty success that still reports the total of 60.
    for (qint64 page : {1, 2, 3, 4}) {
        const auto read = finished(assets.getObjectsByNavlist({}, QStringLiteral("23"), page, ws, QStringLiteral("3")));
        ASSERT_FALSE(read.isError()) << read.error().message.toStdString();
        EXPECT_EQ(read.value().totalFilterCount, model::OptInt(60));
        sizes.append(read.value().objects.size());
        if (page == 1) {
            EXPECT_EQ(read.value().objects.at(0).objectKey, QStringLiteral("ITSM-1001"));
            EXPECT_EQ(read.value().attributes.size(), 11) << "the laptop's columns";
        }
    }
    EXPECT_EQ(sizes, (QList<qsizetype>{25, 25, 10, 0}));

    // The filter names the attribute by id and lists the accepted values; 60 laptops with every
    // fifth one broken make 12.
    const boost::json::array filters{
        boost::json::object{{"objectTypeAttributeId", "143"}, {"selectedValues", boost::json::array{"Broken"}}}};
    const auto broken = finished(assets.getObjectsByNavlist(filters, QStringLiteral("23"), 1, ws));
    ASSERT_FALSE(broken.isError());
    EXPECT_EQ(broken.value().totalFilterCount, model::OptInt(12)) << "every fifth laptop";

    // Every third laptop belongs to Ann, so of the serials 3, 4 and 6 the condition on the owner
    // removes 4.
    const auto owned = finished(assets.getObjectsByAqlNavlist(QStringLiteral("Owner = Ann AND Serial in (SN-3, SN-4, SN-6)"),
                                                              QStringLiteral("3"), QStringLiteral("23"), 1, ws));
    ASSERT_FALSE(owned.isError());
    EXPECT_EQ(keysOf(owned.value().objects), QStringList({"ITSM-1003", "ITSM-1006"}));

    // The parenthesis is never closed. The site's refusal of the query must come back as an error
    // with its status, not as an empty page.
    const auto bad = finished(assets.getObjectsByAqlNavlist(QStringLiteral("Owner = (Ann"), QStringLiteral("3"),
                                                            QStringLiteral("23"), 1, ws));
    ASSERT_TRUE(bad.isError());
    EXPECT_EQ(bad.error().statusCode, 400);
}

INSTANTIATE_TEST_SUITE_P(BothSites, AssetStoreCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

// A fixture of its own lets these tests be instantiated for Cloud alone. The tests written for the
// base fixture are not run again through it.
class AssetStoreCloudCallsTest : public AssetStoreCallsTest
{
};

TEST_P(AssetStoreCloudCallsTest, AqlSearchesAndRapidSearchesOfTheWorkspace)
{
    AssetApiCalls assets(api);
    // A row without a schema searches the whole workspace.
    struct Case
    {
        const char *aql;
        std::optional<QString> schema;
        QStringList keys;
    };
    // The first two rows differ only in the schema, which shows that it limits the search. In the
    // third, "like" matches SN-5 and SN-50 to SN-59, and the condition on Active leaves 5 and the
    // odd ones from 51 on. In the last, the laptop costing 903 is dropped because it does not
    // refer to ITSM-52.
    const std::vector<Case> cases{
        {R"(Name = "Laptop 7" OR Name = "Laptop 8")", QStringLiteral("3"), {"ITSM-1007", "ITSM-1008"}},
        {R"(Name = "Laptop 7" OR Name = "Laptop 8")", QStringLiteral("4"), {}},
        {R"("Serial" like "SN-5" AND objectType = Laptop AND Active != false)", std::nullopt,
         {"ITSM-1005", "ITSM-1051", "ITSM-1053", "ITSM-1055", "ITSM-1057", "ITSM-1059"}},
        {R"(object HAVING outR(Key = "ITSM-52") AND objectTypeId = 23 AND Cost in (902, 903, 905))", std::nullopt,
         {"ITSM-1002", "ITSM-1005"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.aql);
        const auto read = finished(assets.getObjectsByAql(QString::fromUtf8(c.aql), c.schema, ws));
        ASSERT_FALSE(read.isError()) << read.error().message.toStdString();
        ASSERT_TRUE(read.value());
        EXPECT_EQ(keysOf(*read.value()), c.keys);
    }
    const auto inbound = finished(assets.getInboundReferencesObjects(QStringLiteral("ITSM-50"), QStringLiteral("23"), ws));
    ASSERT_TRUE(!inbound.isError() && inbound.value());
    EXPECT_EQ(inbound.value()->size(), 20) << "every third laptop is Ann's";

    // The search ignores case and looks for the whole text, so Monitor 12 is not among the
    // results.
    const auto objects = finished(assets.rapidSearchObjects(QStringLiteral("monitor 2"), ws));
    ASSERT_TRUE(!objects.isError() && objects.value());
    EXPECT_EQ(objects.value()->size(), 7) << "Monitor 2 and 20 to 25";
    // The text is found in the middle of a name too, here in Laptop.
    const auto types = finished(assets.rapidSearchObjecttypes(QStringLiteral("top"), ws));
    ASSERT_TRUE(!types.isError() && types.value());
    ASSERT_EQ(types.value()->size(), 1);
    EXPECT_EQ(types.value()->at(0).name, QStringLiteral("Laptop"));

    // This comes last because it replaces the signed-in account. The existing assets object then
    // acts for the new account, whose session is refused the workspace with a 403.
    signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=") + fake_jira::FakeJira::restrictedDefaults().sessionId);
    setCloud(true);
    const auto refused = finished(assets.getAssetsWorkspace());
    ASSERT_TRUE(refused.isError());
    EXPECT_EQ(refused.error().statusCode, 403);
}

INSTANTIATE_TEST_SUITE_P(CloudSite, AssetStoreCloudCallsTest, FamilySitesTest::cloudSite(), FamilySitesTest::siteName);

} // namespace
