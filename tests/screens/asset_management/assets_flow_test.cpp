// A person signs in, picks Assets in the home sheet, a schema, a type of its tree, narrows the
// laptops by a chip's value and opens one; the bar scans and opens the home sheet, a search across
// the workspace opens an object, folds its groups and opens a type whose chip's sheet searches
// its values and whose AQL sheet narrows it; the tree's search narrows its types and finds another
// schema's; the AQL sheet of the schemas shows a workspace search; a site without Assets learns
// more in the web view; a scanned object's code opens it.
#include "app/app_services.h"
#include "core/navigation/navigator.h"
#include "../project_mode_view_screen/project_app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/qr_image.h"

#include <boost/json.hpp>

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// Each test starts with openAssets, which leaves the schemas list on screen; the later taps depend
// on the screen the step before left open. text reads what is on screen and stored reads what was
// saved, so a test can check both after one tap.
class AssetsFlowTest : public ProjectAppFlowTest
{
protected:
    AssetsFlowTest() { windowSize = QSize(400, 900); }

    /// Signs in with the brand's Assets switch on, and opens the schemas from the home sheet.
    void openAssets()
    {
        // brandConfig is an optional that fills some time after start, so it must hold a value
        // before the next line writes through it. The switch is set before signing in, ahead of
        // the home sheet that offers Assets.
        ASSERT_TRUE(waitUntil([&] { return scope->app->session.brandConfig.has_value(); }));
        scope->app->session.brandConfig->showAssets = true;
        // A fatal assertion in a helper returns from that helper alone. The wrapper makes
        // openAssets stop too, and its callers wrap it again so that a failed sign-in ends the
        // test instead of tapping on missing items.
        if (cloud)
            ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
        else
            ASSERT_NO_FATAL_FAILURE(signIn());
        tap(QStringLiteral("issueListTitleTap"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
        tap(QStringLiteral("homeChoice4"));
        // Rows count from 0, so this waits for the second schema. Tests can then tap schemaRow_0
        // with no wait of their own.
        ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_1")));
    }
    // Read only by openAssets, to choose between the token sign-in and the plain one. A derived
    // fixture sets it in its constructor, before a test body runs.
    bool cloud = false;

    // Gives an empty string for a blank item and also for one that isn't shown. A match with
    // non-empty text therefore proves the item is visible, while an isEmpty check doesn't.
    QString text(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }
    // Blocks until the preferences answer. No saved selection, a missing key and a value that
    // isn't a string all give an empty string, so it can be polled before anything has been
    // written.
    QString stored(const char *key) const
    {
        const auto selection = testing_support::await(scope->app->preferences().getHomePageSelection());
        if (!selection || !selection->contains(key) || !selection->at(key).is_string())
            return {};
        return QString::fromStdString(std::string(selection->at(key).as_string()));
    }
};

// On Cloud, where the chips offer the values of their attribute.
class AssetsCloudFlowTest : public AssetsFlowTest
{
protected:
    // The flag by itself only changes which sign-in openAssets takes, so it has to go together
    // with useCloud.
    AssetsCloudFlowTest()
    {
        useCloud();
        cloud = true;
    }
};

TEST_F(AssetsCloudFlowTest, FromTheHomeSheetToAFilteredObject)
{
    ASSERT_NO_FATAL_FAILURE(openAssets());
    EXPECT_EQ(text(QStringLiteral("schemasTitle")), QStringLiteral("Object Schemas"));
    EXPECT_EQ(stored("homePageSelection"), QStringLiteral("assets"));
    ASSERT_TRUE(topStillItem(QStringLiteral("schemasCreate"))) << "the bar laid out";
    expectScene(QStringLiteral("schemas"));

    tap(QStringLiteral("schemaRow_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/0")));
    EXPECT_EQ(text(QStringLiteral("typesTitle")), QStringLiteral("IT Assets"));
    // Polled, because the tree's rows can show before the preference is written; a single read
    // could still find "assets" from the step before.
    ASSERT_TRUE(waitUntil([&] { return stored("homePageSelection") == QStringLiteral("SingleSchema"); }));
    ASSERT_TRUE(topStillItem(QStringLiteral("typesCreate")));
    expectScene(QStringLiteral("tree"));

    // The arrow folds Hardware; the row's tap shows the laptops.
    tap(QStringLiteral("typeRow_0_arrow"));
    // A row's name is its path in the tree: typeRow_0/0 is the first child of typeRow_0, so it
    // goes when its parent folds. The second tap on the arrow must bring it back, as the test
    // opens that child next.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("typeRow_0/0")); }));
    tap(QStringLiteral("typeRow_0_arrow"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/0")));
    tap(topStillItem(QStringLiteral("typeRow_0/0_tap")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectRow_0")));
    EXPECT_EQ(text(QStringLiteral("objectsTitle")), QStringLiteral("Laptop"));
    ASSERT_TRUE(waitUntil([&] { return stored("homePageSelection") == QStringLiteral("ObjectsList"); }));
    ASSERT_TRUE(topStillItem(QStringLiteral("objectsCreate")));
    expectScene(QStringLiteral("objects"));

    // The Serial chip's sheet: tick SN-3, Done; the list shows that laptop alone.
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsChip_1")));
    tap(QStringLiteral("objectsChip_1"));
    // The third value, counting from 0, is SN-3; the chip's label confirms it after Done.
    ASSERT_TRUE(waitForItem(QStringLiteral("valueRow_2")));
    expectScene(QStringLiteral("values"));
    tap(QStringLiteral("valueRow_2"));
    tap(QStringLiteral("valuesDone"));
    // Both halves are needed: a list that is empty while it reloads has no second row either, so
    // the missing objectRow_1 alone would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("objectRow_0")) && !shownItem(QStringLiteral("objectRow_1")); }));
    QQuickItem *chip = shownItem(QStringLiteral("objectsChip_1"));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->property("label").toString(), QStringLiteral("SN-3"));
    EXPECT_TRUE(chip->property("selected").toBool());

    tap(QStringLiteral("objectRow_0"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));
    // The details screen gets its object and schema as JSON text inside the navigation arguments,
    // so each is parsed before its name is compared. With the filter on SN-3, the first row is
    // Laptop 3.
    const QVariantMap arguments = scope->app->navigator().entries().last().arguments;
    EXPECT_EQ(arguments.value("workspaceId").toString(), QStringLiteral("a1b2c3"));
    const auto object = boost::json::parse(arguments.value("object").toString().toStdString()).as_object();
    EXPECT_EQ(object.at("name"), "Laptop 3");
    const auto schema = boost::json::parse(arguments.value("schema").toString().toStdString()).as_object();
    EXPECT_EQ(schema.at("name"), "IT Assets");
    scope->app->navigator().pop();

    // Back to the tree, then to the schemas.
    tap(QStringLiteral("objectsBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/0")));
    tap(QStringLiteral("typesBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_0")));
    // The saved value was "ObjectsList" while the laptops were open, so going back to the tree has
    // written "SingleSchema" again, and the step from there to the schemas left it alone.
    EXPECT_EQ(stored("homePageSelection"), QStringLiteral("SingleSchema")) << "the schemas list stores nothing itself";
}

TEST_F(AssetsCloudFlowTest, TheBarScansAndOpensTheHomeSheetAndTheWorkspaceSearchFoldsItsGroups)
{
    ASSERT_NO_FATAL_FAILURE(openAssets());
    tap(topStillItem(QStringLiteral("schemasScan")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("qrScanner"); }));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_1")));
    tap(QStringLiteral("schemasTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    tap(QStringLiteral("homeChoice4"));
    // The sheet lies over the schemas, so it must be gone before the search bar beneath it is
    // tapped.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("homeSheetPanel")); }));

    // The hold keeps back one answer to the types search, so the loading state stays up long
    // enough to be checked. It has to be in place before the text is typed, and the groups are
    // awaited only after release.
    auto types = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/rapidsearch/objecttype"),
                  fake_jira::Fault::normal().heldBy(types).times(1));
    tap(QStringLiteral("schemasSearch"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchBarField")));
    type(QStringLiteral("searchBarField"), QStringLiteral("Laptop"));
    // The bar's quiet period, on the app's clock.
    scope->clock.advanceMs(1000);
    // A count of 1 means the request has reached the site and is waiting there, so the loading row
    // can't come and go unseen.
    ASSERT_TRUE(waitUntil([&] { return types->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("othersLoading")));
    expectScene(QStringLiteral("searching"));
    types->release();

    // Objects and types both found: two open groups that fold.
    ASSERT_TRUE(waitForItem(QStringLiteral("othersType_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("othersObject_0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("othersObjectsHeading")));
    expectScene(QStringLiteral("groups"));
    tap(topStillItem(QStringLiteral("othersObject_0")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));
    const auto found = boost::json::parse(scope->app->navigator().entries().last().arguments.value("object").toString().toStdString());
    EXPECT_EQ(found.at("name"), "Laptop 1");
    scope->app->navigator().pop();
    ASSERT_TRUE(waitForItem(QStringLiteral("othersObjectsHeading")));
    tap(QStringLiteral("othersObjectsHeading"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("othersObject_0")); }));
    EXPECT_TRUE(shownItem(QStringLiteral("othersType_0"))) << "only the tapped group folds";
    ASSERT_TRUE(topStillItem(QStringLiteral("othersType_0")));
    expectScene(QStringLiteral("objects folded"));
    tap(topStillItem(QStringLiteral("othersType_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectRow_0")));
    EXPECT_EQ(text(QStringLiteral("objectsTitle")), QStringLiteral("Laptop"));

    // The Serial chip's sheet searches the site as typed; its clear button brings all back.
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsChip_1")));
    tap(QStringLiteral("objectsChip_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("valueRow_2")));
    // Set only after the sheet's first values are showing. An earlier POST to this path would use
    // up the single held answer, and the typed search would then go through at once.
    auto values = std::make_shared<fake_jira::AnswerHold>();
    const QString filterList = QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/objectattributefilter/filterlist");
    site.addFault("POST", filterList, fake_jira::Fault::normal().heldBy(values).times(1));
    type(QStringLiteral("valuesSearch"), QStringLiteral("SN-3"));
    ASSERT_TRUE(waitUntil([&] { return values->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("valuesSearching")));
    EXPECT_FALSE(shownItem(QStringLiteral("valuesClear")));
    expectScene(QStringLiteral("values searching"));
    values->release();
    // Only the serials that hold the text are left.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("valuesClear")) && text(QStringLiteral("valueRow_1")) == QStringLiteral("SN-30"); }));
    EXPECT_EQ(text(QStringLiteral("valueRow_0")), QStringLiteral("SN-3"));
    tap(QStringLiteral("valuesClear"));
    ASSERT_TRUE(waitForItem(QStringLiteral("valueRow_2")));
    EXPECT_TRUE(text(QStringLiteral("valuesSearch")).isEmpty());
    tap(QStringLiteral("valuesBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("valuesList")); }));

    // The list's AQL sheet narrows it to the query; Cancel there shows every laptop again.
    const auto openAql = [&] {
        // With an empty field the bar's clear glyph opens the AQL sheet. It is looked up inside
        // objectsSearch because other bars use the same glyph name. The assertions return only
        // from this lambda, hence the wrapper around each call.
        tap(QStringLiteral("objectsSearch"));
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *glyph = findItem(shownItem(QStringLiteral("objectsSearch")), QStringLiteral("searchBarClearGlyph"));
            return glyph && glyph->isVisible();
        }));
        tap(findItem(shownItem(QStringLiteral("objectsSearch")), QStringLiteral("searchBarClearGlyph")));
        ASSERT_TRUE(waitForItem(QStringLiteral("aqlField")));
    };
    ASSERT_NO_FATAL_FAILURE(openAql());
    type(QStringLiteral("aqlField"), QStringLiteral("Serial = SN-3"));
    tap(QStringLiteral("aqlSearch"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("aqlField")) && shownItem(QStringLiteral("objectRow_0")) && !shownItem(QStringLiteral("objectRow_1")); }));
    ASSERT_NO_FATAL_FAILURE(openAql());
    tap(QStringLiteral("aqlCancel"));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectRow_1")));
}

TEST_F(AssetsCloudFlowTest, TheTreesSearchHidesTheActionsNarrowsTheTypesAndFindsAnothersSchemas)
{
    ASSERT_NO_FATAL_FAILURE(openAssets());
    tap(QStringLiteral("schemaRow_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("typesCreate")));
    tap(QStringLiteral("typesSearch"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchBarField")));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("typesCreate")) && !shownItem(QStringLiteral("typesScan")); }))
        << "no create or scan while searching";
    type(QStringLiteral("searchBarField"), QStringLiteral("Monitor"));
    // The bar's quiet period, on the app's clock.
    scope->clock.advanceMs(1000);
    // typeRow_0/0 is Laptop, which doesn't match "Monitor", so its going shows that the filter has
    // been applied.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("typeRow_0/0")); }));
    ASSERT_TRUE(topStillItem(QStringLiteral("typesSearch")));
    expectScene(QStringLiteral("monitors"));

    // A type of another schema is found across the workspace and opens its objects.
    tap(findItem(shownItem(QStringLiteral("typesSearch")), QStringLiteral("searchBarClearGlyph")));
    // Here the field holds text, so the same glyph empties it instead of opening the AQL sheet.
    // The wait keeps "Employee" from being typed before "Monitor" is gone.
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("searchBarField")).isEmpty(); }));
    type(QStringLiteral("searchBarField"), QStringLiteral("Employee"));
    // The clock moves only when told to, so each newly typed text needs its own step past the
    // quiet period.
    scope->clock.advanceMs(1000);
    ASSERT_TRUE(waitForItem(QStringLiteral("othersType_0")));
    tap(topStillItem(QStringLiteral("othersType_0")));
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("objectsTitle")) == QStringLiteral("Employee"); }));
}

TEST_F(AssetsFlowTest, ASiteWithoutAssetsLearnsMoreInTheWebView)
{
    // Added before signing in, so the first schemas request already meets the 403. openAssets
    // can't be used here, since it ends by waiting for a schema row that this answer never brings.
    site.addFault("GET", QStringLiteral("/rest/insight/1.0/objectschema/list"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No Assets"))));
    // An empty screen stands under the name webView, so the test can check the navigation without
    // loading a page.
    scope->app->navigator().registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->session.brandConfig.has_value(); }));
    scope->app->session.brandConfig->showAssets = true;
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("issueListTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    tap(QStringLiteral("homeChoice4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("schemasLearnMore")));
    tap(topStillItem(QStringLiteral("schemasLearnMore")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("webView"); }));
}

TEST_F(AssetsCloudFlowTest, AScannedCodeOpensItsObject)
{
    ASSERT_NO_FATAL_FAILURE(openAssets());
    tap(topStillItem(QStringLiteral("schemasScan")));
    ASSERT_TRUE(waitForItem(QStringLiteral("qrScannerScreen")));
    // The camera view's frame of the object's code, as the scanner's own reading takes it.
    QObject *scanner = shownItem(QStringLiteral("qrScannerScreen"))->findChild<QObject *>(QStringLiteral("qrScannerController"));
    ASSERT_TRUE(scanner);
    bool taken = false;
    // Two results are checked: invokeMethod tells whether offerFrame could be called at all, and
    // taken holds what it returned. The code is a link on the fake site ending in 3, which leads
    // to the object ITSM-3.
    ASSERT_TRUE(QMetaObject::invokeMethod(scanner, "offerFrame", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QImage, testing_support::qrImage(site.url(QStringLiteral("/jira/servicedesk/assets/3")).toString()))));
    EXPECT_TRUE(taken);
    Navigator &navigator = scope->app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("objectDetails"); }));
    const auto object = boost::json::parse(navigator.entries().last().arguments.value("object").toString().toStdString()).as_object();
    EXPECT_EQ(object.at("objectKey"), "ITSM-3");
    // depth() - 2 is the entry just below the top. With the details on top it must be home; a
    // scanner left open would be found there instead.
    EXPECT_EQ(navigator.entries().at(navigator.depth() - 2).name, QStringLiteral("home")) << "the scanner closed itself";
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailRow_0")));
    // The expected title comes from the object passed in the arguments, so the screen is checked
    // against what it was given.
    EXPECT_EQ(text(QStringLiteral("objectDetailsTitle")), object.at("name").as_string().c_str());
}

// This runs on the base fixture, not the Cloud one, so the search opens its list with a title but
// no rows.
TEST_F(AssetsFlowTest, TheSchemasAqlSheetShowsAWorkspaceSearch)
{
    ASSERT_NO_FATAL_FAILURE(openAssets());
    tap(QStringLiteral("schemasSearch"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchBarField")));
    EXPECT_FALSE(shownItem(QStringLiteral("schemasCreate"))) << "no create or scan while searching";
    // Nothing has been typed, so the glyph opens the AQL sheet directly.
    tap(QStringLiteral("searchBarClearGlyph"));
    ASSERT_TRUE(waitForItem(QStringLiteral("aqlField")));
    QQuickItem *search = shownItem(QStringLiteral("aqlSearch"));
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->isEnabled()) << "Search is off while the field is blank";
    type(QStringLiteral("aqlField"), QStringLiteral("Serial = SN-1"));
    tap(QStringLiteral("aqlSearch"));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsTitle")));
    EXPECT_EQ(text(QStringLiteral("objectsTitle")), QStringLiteral("Object Search"));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsEmptyTitle"))) << "Data Center has no workspace-wide query";
    ASSERT_TRUE(topStillItem(QStringLiteral("objectsSearch")));
    expectScene(QStringLiteral("search"));
    // A type's own list offers Create, but the list of a workspace search doesn't. The wait for
    // the search bar above comes first, so the missing button isn't just a bar still being laid
    // out.
    EXPECT_FALSE(shownItem(QStringLiteral("objectsCreate")));
    tap(QStringLiteral("objectsBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_0")));
}

} // namespace
