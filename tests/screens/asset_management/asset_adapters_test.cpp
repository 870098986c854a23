// The Assets list screens' adapters over the fake site of each deployment: each tap's effect
// (the request, the home content, the page pushed, the choice stored, the event logged), the
// phone's and the sheets' branches, and a screen closed while the site holds its answer.
#include "assets_site.h"

#include "app/analytics/analytics_events_key_manager.h"
#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/object_schemas_list_screen/object_schema_list_adapter.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/objects_list_screen/aql_sheet.h"
#include "screens/asset_management/objects_list_screen/object_value_sheet.h"
#include "screens/asset_management/objects_list_screen/objects_list_adapter.h"
#include "screens/asset_management/objects_list_screen/objects_list_bloc.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_adapter.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_bloc.h"
#include "screens/qr_scanner/qr_scanner_screens.h"
#include "support/manual_clock.h"
#include "support/recording_analytics.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::waitUntil;

// Holds what the screens share, so a test only opens an adapter, taps, and reads the traces: the
// navigator's top entry, the toasts, the recorded events, and the lists filled by the service
// callbacks. Each test runs once per deployment, and cloud() tells them apart where the fake site
// answers differently.
class AssetAdaptersTest : public AssetsSite
{
protected:
    void SetUp() override
    {
        // Runs first because *api is dereferenced right below.
        AssetsSite::SetUp();
        analytics.configure({&recorded});
        // Both blocs must exist before the services, which are built from them. They outlive a
        // single screen: a test may drop an adapter and open a new one over the same bloc.
        schemasBloc = makeBloc<ObjectSchemasListBloc>(*api, generation());
        typesBloc = makeBloc<ObjecttypesListBloc>(*api, generation());
        // The home callbacks only record what was asked and leave the navigator alone. A test
        // therefore sees a change of home content in homePages and a pushed page in top().
        services.emplace(AssetBrowseServices{
            *api, analytics, navigator, toasts, *schemasBloc, *typesBloc,
            [this](HomePage page) { homePages << page; }, [this] { ++homeSheets; },
            [this](QString choice, HomePageSelectionValues values) -> QCoro::Task<> {
                // Nothing is awaited here, so the choice and its values are already recorded when
                // the call returns, and the two lists stay in step, entry for entry.
                stored << choice;
                storedValues << values;
                co_return;
            },
            [](const QString &, const QString &english) { return english; }, QStringLiteral("https://guide.example")});
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        // The pages share one placeholder address, since the tests look at names and arguments and
        // load no QML.
        for (const QString &name : {asset_pages::objectDetails, asset_pages::objectCreate, qr_scanner_screens::scanner,
                                    QStringLiteral("webView"), aql_sheet::screenName, object_value_sheet::screenName,
                                    HomePageScreens::objectsList})
            navigator.registerScreen(name, QUrl(QStringLiteral("qrc:/x.qml")));
        // The root stays under every pushed page, so top() reads "home" again once a test has
        // popped what it opened.
        navigator.replaceRoot(QStringLiteral("home"));
    }
    void TearDown() override
    {
        // The screens go before the blocs they work on; the other way round an adapter would be
        // left with a bloc that is gone.
        schemas.reset();
        types.reset();
        objects.reset();
        schemasBloc.reset();
        typesBloc.reset();
        // Work still winding down in a bloc must finish while the fixture's members exist, so the
        // test waits for the count of ending blocs to reach zero.
        ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; }));
    }

    QString logged(AnalyticsEventKey key) const { return AnalyticsEventsKeyManager::instance().stringRepresentation(key); }
    // Counts over the whole test, not since the last tap: three scans in one test give 3.
    qsizetype count(AnalyticsEventKey key) const { return recorded.names().count(logged(key)); }
    QString top() const { return navigator.currentName(); }
    // Needs at least one entry on the stack, which the root set in SetUp provides.
    QVariantMap topArguments() const { return navigator.entries().last().arguments; }

    // Only the id and the name are set. Tests compare this with a schema read back from page
    // arguments, so those must carry both fields and add nothing that the comparison sees.
    model::assets::ObjectSchema itAssets() const
    {
        model::assets::ObjectSchema schema;
        schema.id = QStringLiteral("3");
        schema.name = QStringLiteral("IT Assets");
        return schema;
    }
    ObjectSchemaListAdapter &openSchemas()
    {
        schemas.emplace(*services);
        schemas->start();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a reference. After a timeout the test goes on with a
        // screen that is not loaded.
        EXPECT_TRUE(waitUntil([&] { return schemas->kind() == QStringLiteral("ObjectSchemasListLoaded"); }));
        return *schemas;
    }
    ObjecttypesListAdapter &openTypes()
    {
        types.emplace(*services);
        // The properties are set before start(), which loads with them. They are set by name, and
        // Qt accepts a wrong name without an error by making a dynamic property, so a renamed
        // property shows up here only as a screen that does not load as expected.
        types->setProperty("workspaceId", workspace());
        types->setProperty("schema", itAssets().toJson());
        types->start();
        EXPECT_TRUE(waitUntil([&] { return types->kind() == QStringLiteral("ObjecttypesListLoaded"); }));
        return *types;
    }
    // By default this opens the laptops of IT Assets as home content with a back button. Without a
    // type the list gets an AQL query instead, so exactly one of objectType and aql is filled. It
    // pushes no page itself: a test that wants a pushed list does that first.
    ObjectsListAdapter &openObjects(bool withSchema = true, bool withType = true, bool asPage = false, bool back = true)
    {
        objects.emplace(*services);
        model::assets::SchemaObjecttype laptop;
        laptop.id = QStringLiteral("23");
        laptop.name = QStringLiteral("Laptop");
        // The same id as itAssets(), so type and schema belong together.
        laptop.objectSchemaId = QStringLiteral("3");
        objects->setProperty("workspaceId", workspace());
        objects->setProperty("schema", withSchema ? itAssets().toJson() : QString());
        objects->setProperty("objectType",
                             withType ? QString::fromStdString(boost::json::serialize(laptop.toJson())) : QString());
        objects->setProperty("aql", withType ? QString() : QStringLiteral("Serial = SN-1"));
        objects->setProperty("openedAsPage", asPage);
        objects->setProperty("showBackButton", back);
        objects->start();
        // A list without rows counts as loaded too, as the schema-less search on Data Center
        // shows.
        EXPECT_TRUE(waitUntil([&] { return objects->kind() == QStringLiteral("ObjectsListLoaded"); }));
        return *objects;
    }

    // Members are destroyed from the last to the first, so the order matters: the clock outlives
    // the toasts that read it, the recorder outlives the analytics that point to it, and the
    // services outlive the three screens.
    ManualClock clock{5'000};
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    BlocPtr<ObjectSchemasListBloc> schemasBloc;
    BlocPtr<ObjecttypesListBloc> typesBloc;
    std::optional<AssetBrowseServices> services;
    // Optional, so that a test can close a screen with reset() and open another, and TearDown can
    // choose when it goes.
    std::optional<ObjectSchemaListAdapter> schemas;
    std::optional<ObjecttypesListAdapter> types;
    std::optional<ObjectsListAdapter> objects;
    QList<HomePage> homePages;
    int homeSheets = 0;
    QStringList stored;
    QList<HomePageSelectionValues> storedValues;
};

TEST_P(AssetAdaptersTest, SchemasRowsTapsAndTheSearchFlag)
{
    ObjectSchemaListAdapter &screen = openSchemas();
    const QVariantList rows = screen.data().value("rows").toList();
    ASSERT_EQ(rows.size(), 2);
    // The space at the end belongs to the label.
    EXPECT_EQ(rows[0].toMap().value("label"), QStringLiteral("IT Assets (ITSM) "));
    EXPECT_EQ(rows[0].toMap().value("count"), QStringLiteral("88 Objects"));
    EXPECT_TRUE(screen.showActions());
    EXPECT_TRUE(stored.isEmpty()) << "the schemas store no choice themselves";

    screen.openSchema(0);
    ASSERT_EQ(homePages.size(), 1);
    // The expected page is built from the bloc's own schema, with all the site sent, not from the
    // shorter itAssets().
    EXPECT_EQ(homePages.last(), asset_pages::typesPage(workspace(), schemasBloc->schemas().at(0)));
    EXPECT_EQ(count(AnalyticsEventKey::objectSchemaItemClick), 1);
    screen.openSchema(7);
    EXPECT_EQ(homePages.size(), 1) << "no such row";

    screen.create();
    EXPECT_EQ(top(), asset_pages::objectCreate);
    EXPECT_EQ(topArguments().value("workspaceId"), workspace());
    EXPECT_EQ(topArguments().value("schema"), QString()) << "neither schema nor type from the schemas";
    EXPECT_EQ(count(AnalyticsEventKey::assetsCreateScreen), 1);
    // Back to the home root, since the checks further down read top() again.
    navigator.pop();

    screen.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);

    const QString shown = top();
    screen.openSectionRow(true, 0);
    EXPECT_EQ(top(), shown) << "no section before a search";
    // The field's text decides what the end control does: empty opens the AQL sheet, anything else
    // clears the search, as "HR" does below. The icons checked after this follow the same split.
    screen.suffixTapped(QString());
    ASSERT_EQ(top(), aql_sheet::screenName) << "the empty field's end control: the AQL sheet";
    navigator.pop();

    screen.searchOpened();
    EXPECT_FALSE(screen.showActions()) << "no create or scan while searching";
    EXPECT_EQ(count(AnalyticsEventKey::objectSchemasSearchButton), 1);
    EXPECT_EQ(screen.suffixIconFor(QString()), QStringLiteral("filter"));
    EXPECT_EQ(screen.suffixIconFor(QStringLiteral("x")), QStringLiteral("close"));
    screen.searchChanged(QStringLiteral("HR"));
    // Waits for the section as well as the filtered row, because the row can be there while the
    // section is still loading, and the clearing below should start from a finished search.
    ASSERT_TRUE(waitUntil([&] {
        return screen.data().value("rows").toList().size() == 1 && screen.data().contains("section") &&
               screen.data().value("section").toMap().value("form") != QStringLiteral("loading");
    }));
    int cleared = 0;
    // Connected just before the tap, so the count of 1 belongs to that tap alone.
    QObject::connect(&screen, &ObjectSchemaListAdapter::searchCleared, [&] { ++cleared; });
    screen.suffixTapped(QStringLiteral("HR"));
    ASSERT_TRUE(waitUntil([&] { return screen.data().value("rows").toList().size() == 2; }));
    EXPECT_EQ(cleared, 1);
    screen.searchClosed();
    EXPECT_TRUE(screen.showActions());
}

TEST_P(AssetAdaptersTest, SchemasConfigurationPageAndGuide)
{
    // The refusal is used up by the first request, so the later refresh() gets the real list and
    // the screen can leave the configuration page.
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/list")), refused(403).times(1));
    schemas.emplace(*services);
    schemas->start();
    ASSERT_TRUE(waitUntil([&] { return schemas->kind() == QStringLiteral("AssetsConfigurationRequired"); }));
    EXPECT_FALSE(schemas->showActions());
    schemas->learnMore();
    EXPECT_EQ(top(), QStringLiteral("webView"));
    EXPECT_EQ(topArguments().value("url"),
              QStringLiteral("https://guide.example/software/jira/service-management/product-guide/tips-and-tricks/"
                             "assets-cloud-get-started#overview"));
    EXPECT_EQ(topArguments().value("title"), QStringLiteral("Assets onboarding guide"));
    EXPECT_EQ(topArguments().value("withAuthHeader"), false);
    navigator.pop();
    schemas->refresh();
    ASSERT_TRUE(waitUntil([&] { return schemas->kind() == QStringLiteral("ObjectSchemasListLoaded"); }));

    // Another account's schemas never show: the screen starts from the first state.
    switchAccount();
    schemas.reset();
    schemas.emplace(*services);
    // The bloc is still the one that loaded the earlier account's schemas. Holding the new answer
    // keeps the screen in the state it starts from, where leftovers would show. The hold is shared
    // because the fault keeps it too.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", assetPath(QStringLiteral("/objectschema/list")), fake_jira::Fault::normal().heldBy(hold).times(1));
    schemas->start();
    // Read straight after start(), with no wait: even a brief glimpse of the old rows would fail
    // here.
    EXPECT_EQ(schemas->kind(), QStringLiteral("ObjectSchemasListInitial"));
    // The request must be answered, or the bloc could still be busy with it when TearDown waits
    // for the end.
    hold->release();
}

TEST_P(AssetAdaptersTest, SchemasAqlSheetShowsTheQueryAsHomeContent)
{
    ObjectSchemaListAdapter &screen = openSchemas();
    screen.openAql();
    EXPECT_EQ(count(AnalyticsEventKey::assetsAdvancedAqlBottomSheet), 1);
    ASSERT_EQ(top(), aql_sheet::screenName);
    // Plays the part of the sheet's QML: it works on the same navigator, closing the top page and
    // handing the query back to the screen that opened it.
    AqlSheetController sheet(navigator);
    sheet.search(QStringLiteral("   "));
    EXPECT_EQ(top(), aql_sheet::screenName) << "a blank query does nothing";
    sheet.search(QStringLiteral("Serial = SN-1"));
    // The opening screen picks up the result through the event loop, so the home page may come a
    // little after the sheet has closed.
    ASSERT_TRUE(waitUntil([&] { return !homePages.isEmpty(); }));
    EXPECT_EQ(homePages.last().screen, HomePageScreens::objectsList);
    EXPECT_EQ(homePages.last().arguments.value("aql"), QStringLiteral("Serial = SN-1"));
    EXPECT_EQ(homePages.last().arguments.value("schema"), QString()) << "no schema: an Object Search";
    EXPECT_EQ(homePages.last().arguments.value("showBackButton"), false);

    screen.openAql();
    sheet.cancel();
    // The condition cannot come true, so this simply runs the event loop for 50 ms and gives an
    // unwanted page time to appear. Without it the next check would pass before anything could go
    // wrong.
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(homePages.size(), 1) << "Cancel shows nothing new";
}

TEST_P(AssetAdaptersTest, ScanningOpensTheObjectOrSaysWhy)
{
    if (!cloud())
        GTEST_SKIP() << "the fake serves scanned objects on Cloud";
    ObjectSchemaListAdapter &screen = openSchemas();
    // Popping with the link is how the scanner returns its result, so this covers the whole scan
    // without a camera.
    const auto scanned = [&](const QString &link) {
        screen.scan();
        EXPECT_EQ(top(), qr_scanner_screens::scanner);
        navigator.pop(link);
    };
    scanned(QStringLiteral("https://site/browse/TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return toasts.isVisible(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("This code is not an Assets object"));
    EXPECT_EQ(top(), QStringLiteral("home")) << "the scanner closed itself; nothing more is popped";

    // The link ends in the workspace and the object id, here a1b2c3 and 77, an id the fake site
    // does not find.
    scanned(QStringLiteral("https://site/assets/a1b2c3:77"));
    // Waits for the text, since the first toast may still be visible and visibility alone would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] { return toasts.text() == QStringLiteral("The object of this code was not found"); }));

    scanned(QStringLiteral("https://site/assets/a1b2c3:3"));
    ASSERT_TRUE(waitUntil([&] { return top() == asset_pages::objectDetails; }));
    const auto object = boost::json::parse(topArguments().value("object").toString().toStdString()).as_object();
    EXPECT_EQ(object.at("objectKey"), "ITSM-3");
    EXPECT_EQ(topArguments().value("workspaceId"), QStringLiteral("a1b2c3"));
    // Every scan counts, including the two that opened no object.
    EXPECT_EQ(count(AnalyticsEventKey::assetsQRScan), 3);
    // Makes sure the loop below has something to look at; over an empty list it would pass without
    // checking anything.
    EXPECT_FALSE(jira->requests().isEmpty());
    for (const auto &sent : jira->requests())
        EXPECT_FALSE(sent.path.contains(u"browse")) << "only the object is looked up";
}

TEST_P(AssetAdaptersTest, TypesStoreTheSchemaFoldNodesAndOpenTheirObjects)
{
    ObjecttypesListAdapter &screen = openTypes();
    // Unlike the schemas screen, this one stores its choice on loading, without a tap.
    ASSERT_EQ(stored, QStringList({"SingleSchema"}));
    EXPECT_EQ(storedValues.last().workspaceId, workspace());
    // The stored schema is JSON text wrapped in a JSON string: the first parse removes the
    // wrapping, and schemaFrom reads the object inside.
    EXPECT_EQ(asset_pages::schemaFrom(QString::fromStdString(
                  std::string(boost::json::parse(storedValues.last().schema->toStdString()).as_string()))),
              itAssets());
    EXPECT_EQ(screen.title(), QStringLiteral("IT Assets"));
    const auto names = [&] {
        QStringList shown;
        for (const QVariant &row : screen.rows())
            shown << row.toMap().value("name").toString();
        return shown;
    };
    // A parent comes right before its children and the tree starts unfolded. Nodes are addressed
    // by their path of positions: "0" is Hardware, "0/0" its first child Laptop, "1" is Person.
    EXPECT_EQ(names(), QStringList({"Hardware", "Laptop", "Monitor", "Person", "Empty"}));
    screen.toggle(QStringLiteral("0"));
    EXPECT_EQ(names(), QStringList({"Hardware", "Person", "Empty"}));
    screen.toggle(QStringLiteral("1"));
    EXPECT_EQ(names(), QStringList({"Hardware", "Person", "Empty"})) << "a node without children does not fold";
    // Unfolds Hardware again, so that its children are back for the tap on Laptop.
    screen.toggle(QStringLiteral("0"));

    screen.openType(QStringLiteral("0/0"));
    ASSERT_EQ(homePages.size(), 1);
    EXPECT_EQ(homePages.last().screen, HomePageScreens::objectsList);
    EXPECT_EQ(asset_pages::objectTypeFrom(homePages.last().arguments.value("objectType").toString())->name,
              QStringLiteral("Laptop")) << "the child's objects, not the parent's";
    EXPECT_EQ(homePages.last().arguments.value("showBackButton"), true);
    EXPECT_EQ(count(AnalyticsEventKey::assetsObjectTypeClick), 1);

    screen.create();
    EXPECT_EQ(top(), asset_pages::objectCreate);
    EXPECT_EQ(asset_pages::schemaFrom(topArguments().value("schema").toString()), itAssets());
    navigator.pop();

    // Back replaces the home content with the schemas page; no page is popped, as none was pushed
    // for this list.
    screen.back();
    EXPECT_EQ(homePages.last(), asset_pages::schemasPage());

    // A search lists the match collapsed, with the section after it.
    screen.searchOpened();
    EXPECT_FALSE(screen.showActions());
    screen.searchChanged(QStringLiteral("hard"));
    // Both conditions are needed: the flag says the rows are no longer a tree, and the names show
    // that Hardware came without Laptop and Monitor.
    ASSERT_TRUE(waitUntil([&] { return screen.data().value("tree") == false && names() == QStringList({"Hardware"}); }));
    screen.searchChanged(QString());
    ASSERT_TRUE(waitUntil([&] { return names().size() == 5; })) << "an emptied field shows the tree again";
}

TEST_P(AssetAdaptersTest, ObjectsRowsPagingBackAndTheActionsOfAList)
{
    ObjectsListAdapter &screen = openObjects();
    ASSERT_EQ(stored.last(), QStringLiteral("ObjectsList"));
    EXPECT_EQ(storedValues.last().showBackButton, true);
    EXPECT_EQ(screen.title(), QStringLiteral("Laptop"));
    EXPECT_TRUE(screen.showActions());
    EXPECT_EQ(screen.suffixIcon(), QStringLiteral("filter"));
    // The reference is kept for the whole test, and so are the connections made on it: the screen
    // has to update this one model rather than swap it for another.
    ObjectRowsModel &rows = *screen.rows();
    ASSERT_EQ(rows.rowCount(), 25);
    EXPECT_EQ(rows.data(rows.index(0), ObjectRowsModel::Title), QStringLiteral("ITSM-1001 - Laptop 1"));
    EXPECT_EQ(rows.data(rows.index(0), ObjectRowsModel::Icon), QString()) << "a laptop has no avatar";
    EXPECT_FALSE(rows.data(rows.index(25), ObjectRowsModel::Title).isValid()) << "no such row yet";
    EXPECT_EQ(rows.roleNames().value(ObjectRowsModel::Title), "title");
    EXPECT_EQ(rows.roleNames().value(ObjectRowsModel::Icon), "icon");
    EXPECT_TRUE(screen.data().value("showChips").toBool());

    // The arguments are the position and the full length. 100 of 1000 is before the middle and
    // asks for nothing; 500 of 1000, exactly the middle, already fetches the next page.
    screen.scrolled(100, 1000);
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(rows.rowCount(), 25) << "before the half nothing is asked";
    // A page joins the rows the view holds; another query's answer replaces them.
    QList<std::pair<int, int>> inserted;
    int resets = 0;
    int announcedResets = 0;
    // Inserting keeps the view's place in the list, while a reset would throw it back, so the two
    // are counted apart.
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted.append({first, last});
    });
    QObject::connect(&rows, &QAbstractItemModel::modelAboutToBeReset, [&] { ++announcedResets; });
    QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    screen.scrolled(500, 1000);
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() == 50; }));
    // One insertion covering rows 25 to 49: the second page of 25 arrives in a single step behind
    // the first.
    EXPECT_EQ(inserted, (QList<std::pair<int, int>>{{25, 49}}));
    EXPECT_EQ(resets, 0);
    // Row 0 is ITSM-1001, so row 25 must be ITSM-1026; a repeated or skipped object at the page
    // border would shift this.
    EXPECT_EQ(rows.data(rows.index(25), ObjectRowsModel::Title), QStringLiteral("ITSM-1026 - Laptop 26"));

    screen.openObject(1);
    ASSERT_EQ(top(), asset_pages::objectDetails);
    EXPECT_EQ(asset_pages::schemaFrom(topArguments().value("schema").toString()), itAssets());
    EXPECT_EQ(count(AnalyticsEventKey::assetsObjectClick), 1);
    navigator.pop();

    screen.create();
    ASSERT_EQ(top(), asset_pages::objectCreate);
    EXPECT_EQ(asset_pages::objectTypeFrom(topArguments().value("objectType").toString())->id, QStringLiteral("23"));
    navigator.pop();

    // With a type and a schema, back leads one level up, to the types of that schema, not all the
    // way to the schemas.
    screen.back();
    EXPECT_EQ(homePages.last(), asset_pages::typesPage(workspace(), itAssets()));

    // The AQL sheet in list mode: Search applies the query, Cancel reloads the list as opened.
    screen.searchOpened();
    EXPECT_FALSE(screen.showBack());
    screen.suffixTapped();
    ASSERT_EQ(top(), aql_sheet::screenName);
    AqlSheetController sheet(navigator);
    sheet.search(QStringLiteral("Serial = SN-2"));
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() == 1; }));
    // At least one, since the list may be reset more than once on the way to the new rows.
    EXPECT_GE(resets, 1) << "another query's rows replace the list";
    EXPECT_EQ(rows.data(rows.index(0), ObjectRowsModel::Title), QStringLiteral("ITSM-1002 - Laptop 2"));
    EXPECT_TRUE(screen.showBack()) << "the sheet's Search closes the search";
    screen.suffixTapped();
    sheet.cancel();
    // From 1 row to 25: the count grows, which could be mistaken for a further page, so the first
    // title is checked as well.
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() == 25; }));
    EXPECT_EQ(rows.data(rows.index(0), ObjectRowsModel::Title), QStringLiteral("ITSM-1001 - Laptop 1"))
        << "a longer list of other objects replaces the rows, it does not join them";
    // Qt's views need the announcement before a reset to let go of their indexes; equal counts
    // show that each reset had one.
    EXPECT_EQ(announcedResets, resets) << "the view is told before the rows go";
}

TEST_P(AssetAdaptersTest, ObjectsWithoutSchemaAPushedPageAndTheBackFlag)
{
    // No schema and no type, so the list runs on the AQL query across the workspace.
    ObjectsListAdapter &search = openObjects(false, false, false, true);
    EXPECT_EQ(search.title(), QStringLiteral("Object Search"));
    EXPECT_FALSE(search.showActions()) << "no add or scan without a schema";
    EXPECT_EQ(search.suffixIcon(), QStringLiteral("close"));
    search.back();
    EXPECT_EQ(homePages.last(), asset_pages::schemasPage()) << "a back flag without a schema goes to the schemas";
    EXPECT_EQ(search.rows()->rowCount(), cloud() ? 1 : 0);
    if (cloud()) {
        search.openObject(0);
        ASSERT_EQ(top(), asset_pages::objectDetails);
        // The list itself has no schema to pass on, so the id 3 can only come from the object in
        // the row.
        EXPECT_EQ(asset_pages::schemaFrom(topArguments().value("schema").toString())->id, QStringLiteral("3"))
            << "a workspace-wide row opens in its object's schema";
        navigator.pop();
    }

    objects.reset();
    // openObjects() pushes nothing, so the page to be closed is put on the stack first.
    navigator.push(HomePageScreens::objectsList);
    // The back flag is off here, yet back() still closes the page: for a pushed list openedAsPage
    // decides.
    ObjectsListAdapter &page = openObjects(true, true, true, false);
    page.back();
    EXPECT_EQ(top(), QStringLiteral("home")) << "a pushed list closes its page";
}

TEST_P(AssetAdaptersTest, AChipsSheetAppliesTheTickedValues)
{
    ObjectsListAdapter &screen = openObjects();
    const QVariantList chips = screen.data().value("chips").toList();
    ASSERT_GE(chips.size(), 2);
    EXPECT_EQ(chips[1].toMap().value("label"), QStringLiteral("Serial"));
    screen.tapChip(1);
    EXPECT_EQ(count(AnalyticsEventKey::assetsObjectsListFilterClick), 1);
    if (!cloud()) {
        ASSERT_TRUE(waitUntil([&] { return toasts.isVisible(); }));
        EXPECT_EQ(toasts.text(), QStringLiteral("No values found")) << "Data Center offers no values";
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return top() == object_value_sheet::screenName; }));
    const QVariantMap arguments = topArguments();
    // The next lines copy the page's arguments to the controller, as the sheet's QML would, so the
    // test also covers what the screen hands over.
    ObjectValueSheetController sheet(*services);
    sheet.setProperty("attributeId", arguments.value("attributeId"));
    sheet.setProperty("objectTypeId", arguments.value("objectTypeId"));
    sheet.setProperty("workspaceId", arguments.value("workspaceId"));
    sheet.setProperty("choices", arguments.value("choices"));
    sheet.setProperty("applied", arguments.value("applied"));
    sheet.start();
    ASSERT_EQ(sheet.rows().size(), 60);
    // Rows count from 0, so this is the third value, SN-3.
    sheet.tick(2, true);
    // A search keeps the tick: SN-3 shows ticked among SN-3 and SN-30 to SN-39.
    sheet.setText(QStringLiteral("SN-3"));
    // The flag is up as soon as the text changes, which makes the wait for its end below
    // meaningful.
    EXPECT_TRUE(sheet.searching());
    ASSERT_TRUE(waitUntil([&] { return !sheet.searching(); }));
    ASSERT_EQ(sheet.rows().size(), 11);
    EXPECT_TRUE(sheet.rows()[0].toMap().value("checked").toBool());
    // A value ticked and unticked again is neither applied nor named on the chip.
    sheet.tick(2, true);
    sheet.tick(2, false);
    EXPECT_FALSE(sheet.rows()[2].toMap().value("checked").toBool());
    sheet.tick(1, true);
    sheet.done();
    ASSERT_TRUE(waitUntil([&] { return screen.rows()->rowCount() == 2; }));
    // The chip names the first value and counts the rest: SN-3 and SN-30 give "SN-3 +1".
    EXPECT_EQ(screen.data().value("chips").toList()[1].toMap().value("label"), QStringLiteral("SN-3 +1"));
    // Two values of one attribute make one filter, not two.
    EXPECT_EQ(screen.bloc().filters().size(), 1);

    // Opened again, the applied values are ticked.
    screen.tapChip(1);
    ASSERT_TRUE(waitUntil([&] { return top() == object_value_sheet::screenName; }));
    EXPECT_EQ(topArguments().value("applied").toStringList(), QStringList({"SN-3", "SN-30"}));
    navigator.pop();
}

TEST_P(AssetAdaptersTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // No times() here, so each request for the list is held until the release.
    jira->addFault("POST", assetPath(QStringLiteral("/object/navlist")), fake_jira::Fault::normal().heldBy(hold));
    objects.emplace(*services);
    objects->setProperty("workspaceId", workspace());
    objects->setProperty("schema", itAssets().toJson());
    // An id alone is enough of a type to start the list.
    objects->setProperty("objectType", QStringLiteral(R"({"id":"23"})"));
    objects->start();
    // Closing must happen with the request on its way; without this wait the screen could go
    // before anything was sent, and the test would show nothing.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The order is the point: the screen is gone first, then the answer arrives with no screen
    // left to take it.
    objects.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; }));
}

// Gives the parameterized tests above their two deployments; without an instantiation none of them
// would run.
TRELLIQ_BOTH_DEPLOYMENTS(AssetAdaptersTest);

} // namespace
