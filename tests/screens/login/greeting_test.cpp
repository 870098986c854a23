/*
 * Checks the greeting that follows a login, from the choices it offers to the navigation,
 * analytics and storage that a choice sets off. The tests without a fixture build a ConfigModel or
 * a Navigator directly and start no services. GreetingTest adds to LoginFixture a Data Center
 * site, a logged-in demo user and a GreetingController over the app services. Its SetUp goes in
 * order: site, accounts, greeting services, controller, login, and last the navigator placed on
 * the greeting. The tests act through the controller and read results back from the navigator, the
 * preferences and the database file.
 */
#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/greeting/greeting_controller.h"
#include "screens/login/greeting/greeting_services.h"

#include "login_fixture.h"
#include "support/recording_analytics.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using testing_support::await;

// Drops the first argument and hands back the English text, so expected strings such as
// "Greetings, Demo User" need no translation loaded.
QString untranslated(const QString &, const QString &english)
{
    return english;
}

QStringList titlesOf(const QList<GreetingChoice> &choices)
{
    QStringList titles;
    for (const GreetingChoice &choice : choices)
        titles << choice.title;
    return titles;
}

struct OfferCase
{
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    bool isCloud;
    bool showAssets;
    bool showTempo;
    QStringList extra;
};

class GreetingOffer : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(GreetingOffer, AssetsOnlyForCloudAccountsOfBrandsShowingThemAndTempoWhereverTheBrandShowsIt)
{
    ConfigModel brand;
    brand.showAssets = GetParam().showAssets;
    brand.showTempo = GetParam().showTempo;
    const QStringList expected = QStringList{QStringLiteral("Dashboards"), QStringLiteral("Boards"),
                                             QStringLiteral("Projects"), QStringLiteral("Filters")}
        + GetParam().extra;
    // Compares whole lists, so order counts as much as content. For dataCenterNeverAssets, isCloud
    // is false and showAssets true: the expected list is Dashboards, Boards, Projects, Filters,
    // Tempo, with Assets left out although the brand shows it.
    EXPECT_EQ(titlesOf(GreetingChoice::offered(GetParam().isCloud, brand)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GreetingOffer,
    ::testing::Values(OfferCase{"plainBrand", true, false, false, {}},
                      OfferCase{"cloudWithAssets", true, true, false, {QStringLiteral("Assets")}},
                      OfferCase{"dataCenterNeverAssets", false, true, true, {QStringLiteral("Tempo")}},
                      OfferCase{"cloudWithBoth", true, true, true, {QStringLiteral("Assets"), QStringLiteral("Tempo")}},
                      OfferCase{"tempoOnDataCenter", false, false, true, {QStringLiteral("Tempo")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LoginNavigation, ALoginGreetsAndOnlyAReloginOnTheRootNavigatorGoesHome)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("url"));
    navigator.push(QStringLiteral("credentials"));
    LoginCommonFunctions::handleMainNavigation(navigator, {QStringLiteral("Ann"), false, false});
    ASSERT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("greeting"));
    EXPECT_EQ(navigator.entries().first().arguments.value(QStringLiteral("displayName")).toString(), QStringLiteral("Ann"));

    navigator.push(QStringLiteral("ssoRelogin"));
    LoginCommonFunctions::handleMainNavigation(navigator, {QString(), true, false});
    EXPECT_EQ(navigator.currentName(), QStringLiteral("greeting")) << "off the root navigator a re-login greets";
    // Only the last flag differs from the call before, so it alone decides between greeting and
    // home for a re-login.
    LoginCommonFunctions::handleMainNavigation(navigator, {QString(), true, true});
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST(LoginNavigation, HelpPagesOpenTheDocumentationWithoutItsChromeOverTheScreen)
{
    struct Case
    {
        void (*open)(Navigator &, const QString &);
        QString url;
        QString title;
    };
    for (const Case &c : {Case{&LoginCommonFunctions::showLoginStepsWebView, LoginCommonFunctions::loginStepsUrl(),
                               QStringLiteral("Login Steps")},
                          Case{&LoginCommonFunctions::showGenerateTokenWebView, LoginCommonFunctions::tokenHelpUrl(),
                               QStringLiteral("Generate Token")}}) {
        Navigator navigator{nullptr};
        navigator.reset(QStringLiteral("url"));
        c.open(navigator, c.title);
        ASSERT_EQ(navigator.depth(), 2) << c.title.toStdString();
        EXPECT_EQ(navigator.currentName(), QStringLiteral("webView"));
        const QVariantMap arguments = navigator.entries().last().arguments;
        EXPECT_EQ(arguments.value(QStringLiteral("url")).toString(), c.url);
        EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), c.title);
        EXPECT_TRUE(arguments.value(QStringLiteral("isDocumentation")).toBool()) << "the page shows its menu button";
        EXPECT_EQ(arguments.value(QStringLiteral("elementsToHideList")).toStringList().size(), 7);
    }
    // The loop compares each page with its own address, so it would also pass if both functions
    // returned the same one; this line rules that out.
    EXPECT_NE(LoginCommonFunctions::loginStepsUrl(), LoginCommonFunctions::tokenHelpUrl());
}

class GreetingTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        startSite(Deployment::DataCenter);
        analytics.configure({&recorded});
        // The home shell learns that it is shown anew, with the screen it comes from.
        accounts = std::make_unique<AppLoginAccounts>(*appBloc, *services, [this] {
            // Reads the current page at the moment of the call, so the recorded name tells whether
            // the call came before or after a move to another page.
            homeLoadingFrom << services->navigator().currentName();
        });
        // Built after accounts was replaced above: that assignment destroys the fixture's earlier
        // object, and the controller has to work with the one that reports to homeLoadingFrom.
        greetingServices.emplace(GreetingServices{*accounts, services->preferences(), analytics, untranslated});
        controller = std::make_unique<GreetingController>(*greetingServices);
        NewLogin login;
        login.baseUrl = siteUrl();
        login.username = QStringLiteral("demo");
        login.secret = QStringLiteral("demo-password");
        login.record.displayName = QStringLiteral("Demo User");
        ASSERT_TRUE(await(accounts->addAccount(login)).value_or(std::nullopt).has_value());
        ASSERT_TRUE(testing_support::waitUntil([&] { return appBloc->state().kind == AppStateKind::LoggedIn; }));
        services->navigator().reset(QStringLiteral("greeting"));
    }

    void TearDown() override
    {
        // The controller was built on the fixture's accounts and preferences, so it goes before
        // the base class destroys them.
        controller.reset();
        LoginFixture::TearDown();
    }

    QString stored(const char *key)
    {
        // Without an answer an empty object stands in. A key that is absent becomes null through
        // operator[], and as_string throws on null, so call this only once a selection has been
        // stored. The QString is built before the temporary object is gone.
        return await(services->preferences().getHomePageSelection())
            .value_or(boost::json::object{})[key]
            .as_string()
            .c_str();
    }

    /// The home-page row of the database file, read on a connection of its own.
    QStringList homePageRow()
    {
        QStringList row;
        {
            // The inner block ends the life of db and query before removeDatabase, as Qt requires:
            // a connection still held would be reported as in use and its queries would stop
            // working.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("greetingCheck"));
            db.setDatabaseName(path(QStringLiteral("app.sqlite")));
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT * FROM home_page_table"), db);
                // Only the first row is read, without column 2. If the file can't be opened or the
                // table is empty, the list stays empty and the comparisons in the tests fail.
                if (query.next())
                    row << query.value(0).toString() << query.value(1).toString() << query.value(3).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("greetingCheck"));
        return row;
    }

    /// Stores the selection through the controller and waits until its writes have landed.
    /// The database thread may finish both writes before the controller looks, so the
    /// count of running saves is only known to have changed and to end at zero.
    void save(HomePageSelection selection)
    {
        // Watches from before the call so that the first change counts too. One save takes saving
        // from 0 to 1 and back, which is two signals; a bare check for zero would already hold
        // before the save began.
        QSignalSpy savingChanged(controller.get(), &GreetingController::savingChanged);
        controller->saveAndGoToHomeScreen(selection);
        ASSERT_TRUE(testing_support::waitUntil([&] { return controller->saving() == 0 && savingChanged.count() >= 2; }));
    }

    // Declared before the controller, and so destroyed after it, as are analytics and
    // greetingServices; the analytics manager is given the address of this recorder.
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    QStringList homeLoadingFrom;
    std::optional<GreetingServices> greetingServices;
    std::unique_ptr<GreetingController> controller;
};

TEST_F(GreetingTest, TheHeadlineNamesTheUserEvenWhenTheNameIsEmpty)
{
    EXPECT_EQ(controller->headline(QStringLiteral("Demo User")), QStringLiteral("Greetings, Demo User"));
    EXPECT_EQ(controller->headline(QString()), QStringLiteral("Greetings, "));
    controller->pageShown();
    // The whole list is compared, so this also shows that neither the login in SetUp nor headline
    // recorded an event.
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_greeting_page")});
}

TEST_F(GreetingTest, SkipStoresAssignedToMeWithItsQueryAndOpensTheRootView)
{
    save(HomePageSelection::AssignedToMe);
    EXPECT_EQ(stored("homePageSelection"), QStringLiteral("assignedToMe"));
    EXPECT_EQ(stored("title"), QStringLiteral("assignedToMe"));
    EXPECT_EQ(stored("jql"), QStringLiteral("assignee = currentUser() order by created DESC"));
    const QString userId = QString::number(services->session.currentUser->userId.value_or(-1));
    EXPECT_EQ(homePageRow(), (QStringList{userId, QStringLiteral("assignedToMe"), QStringLiteral("assignedToMe")}));
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("home"));
    EXPECT_EQ(services->navigator().depth(), 1);
    // The name is still greeting when the callback runs, so home opens after it; the single entry
    // also means it ran once.
    EXPECT_EQ(homeLoadingFrom, QStringList{QStringLiteral("greeting")}) << "the shell goes back to loading first";
}

TEST_F(GreetingTest, AChoiceStoresItsIdAndClearsWhatAnEarlierChoiceLeft)
{
    save(HomePageSelection::AssignedToMe);
    const QVariantList tiles = controller->choices();
    ASSERT_EQ(tiles.size(), GreetingChoice::offered(false, *services->session.brandConfig).size());
    EXPECT_EQ(tiles.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Boards"));
    controller->choose(1);
    // The write has to be waited for. The value starts as assignedToMe from the earlier save, so
    // the wait ends when it turns to boards.
    ASSERT_TRUE(testing_support::waitUntil([&] { return stored("homePageSelection") == QLatin1String("boards"); }));
    EXPECT_EQ(stored("title"), QString());
    EXPECT_EQ(stored("jql"), QString());
    EXPECT_EQ(recorded.names().last(), QStringLiteral("trelliq_greeting_page_boards_button"));
}

TEST_F(GreetingTest, AFailedWriteKeepsTheGreeting)
{
    // Set only after SetUp, so the login's own writes were not affected. This is the store that
    // startSite handed to the services; the count of running saves must return to zero after a
    // failure too, or save would time out.
    keyValues->failWrites = true;
    save(HomePageSelection::Filters);
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("greeting"));
}

TEST_F(GreetingTest, AChoiceWhoseWritesLandAfterTheScreenHasGoneOpensNothing)
{
    controller->choose(1);
    controller.reset();
    // Database answers come in the order asked: once this read is back, the
    // choice's row write has been answered too.
    await(services->appDatabase().getUsersCount());
    EXPECT_EQ(stored("homePageSelection"), QStringLiteral("boards")) << "the choice is still stored";
    EXPECT_EQ(homePageRow().value(1), QStringLiteral("boards"));
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("greeting"));
}

} // namespace
