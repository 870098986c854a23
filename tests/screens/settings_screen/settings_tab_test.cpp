/*
 * Tests the settings tab without any QML: its rows, header, layout and actions, then signing out
 * and the app settings page. The fixture joins a fake Jira site and a real AppScope with a
 * SettingsTabServices whose outward actions are lambdas that count calls. A tap goes from the
 * adapter's row to an action, which changes the bloc, the navigator, a dialog or a toast, and the
 * tests read the result there. Much of this happens later on the event loop, hence the many waits.
 * Tests that need an account call signInAccount before they make an adapter or page controller.
 */
#include "qml/app_scope.h"

#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/local_user_state.h"
#include "local_data/sqlite/app_database.h"
#include "screens/settings_screen/services/settings_services.h"
#include "screens/settings_screen/services/settings_tab_rows.h"
#include "screens/settings_screen/services/settings_tab_services.h"
#include "screens/settings_screen/services/sign_out.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "screens/settings_screen/view/app_settings/home_page_settings_controller.h"
#include "screens/settings_screen/view/settings_adapter.h"
#include "screens/settings_screen/view/settings_rows_model.h"
#include "screens/settings_screen/view/settings_view_services.h"
#include "screens/updates/update_manager.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/memory_secure_store.h"

#include <QSignalSpy>

#include <stdexcept>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// The settings tab's adapter, rows and actions over the app's services, with
// the update check, the store page and the cache as counters of the test.
class SettingsTabTest : public ::testing::Test
{
protected:
    // Each test starts on a phone-sized window with the shell as the only entry, so depth 1 later
    // means "replaced" and depth 2 means "opened on top".
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        navigator().setWindowSize(QSizeF(375, 812));
        navigator().reset(QStringLiteral("home"));
    }

    Navigator &navigator() { return scope.app->navigator(); }
    // Both accessors are already called while the services member is being built, so they may only
    // touch members declared before it.
    SettingsBloc &bloc() { return scope.components->get<SettingsBloc>(); }

    /// A signed-in account of the fake site, stored with its credential.
    void signInAccount()
    {
        User user;
        user.baseUrl = site.baseUrl().toString();
        user.username = site.login().username;
        user.displayName = QStringLiteral("Dee Demo");
        user.authenticationType = QStringLiteral("Basic");
        // HTTP Basic credentials: the base64 of "name:password", so "a" with "b" would give
        // "YTpi".
        const QByteArray login = (site.login().username + QLatin1Char(':') + site.login().password).toUtf8();
        user.authentication = QStringLiteral("Basic ") + QString::fromLatin1(login.toBase64());
        // The row is stored first because the database hands out the id, which the session then
        // needs in both of its fields.
        const std::optional<qint64> id = await(scope.app->appDatabase().insertUser(user));
        // On failure this leaves only the helper, not the test that called it.
        ASSERT_TRUE(id);
        user.userId = *id;
        scope.app->session.currentUserId = *id;
        scope.app->session.currentUser = user;
    }

    QStringList rowNames(const std::vector<SingleSettingsRow> &rows) const
    {
        QStringList names;
        for (const SingleSettingsRow &row : rows)
            names << row.name;
        return names;
    }

    void tapRow(SettingsAdapter &adapter, const QString &name)
    {
        // Rows are found by name, so a test does not depend on their order; rowOf gives a negative
        // number for a row that is not shown.
        const int row = adapter.rows()->rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        adapter.tap(row);
    }

    // Null while the bloc is in another state. It points into the bloc's current state, so ask
    // again after each wait instead of keeping the pointer.
    const RefreshSettingsDone *done() { return std::get_if<RefreshSettingsDone>(&bloc().state()); }

    /// Answers the open dialog once it shows.
    void answer(bool submit)
    {
        // The dialog opens some time after the tap, so answering without the wait could come too
        // early.
        ASSERT_TRUE(waitUntil([&] { return scope.app->dialogs().isOpen(); }));
        if (submit)
            scope.app->dialogs().submit();
        else
            scope.app->dialogs().cancel();
    }

    // Members are built in the order written here: the scope must come before services, which
    // takes references and objects out of it.
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    AppScope scope{QStringLiteral("Trelliq")};
    // Read through a callback whenever rows are built. Changing it alone tells nobody; the adapter
    // hears of it through the update manager's signal.
    bool releaseNotes = false;
    int updateChecks = 0;
    int storePages = 0;
    int cacheClears = 0;
    // What the fake cleaner reports: 0 for all deleted, above zero for the number of files left,
    // below zero to make it throw.
    int cacheFailures = 0;
    // Filled by position, so the lambdas must stay in this order. They capture the fixture and
    // read its counters when called, which is why logged may be declared further down.
    SettingsTabServices services{bloc(),
                                 *scope.services.get<SettingsServices>(),
                                 navigator(),
                                 scope.app->dialogs(),
                                 scope.app->toasts(),
                                 scope.app->texts(),
                                 scope.themeManager,
                                 *scope.services.get<SignOut>(),
                                 [this] { return releaseNotes; },
                                 [this]() -> QCoro::Task<> {
                                     ++updateChecks;
                                     co_return;
                                 },
                                 [this] { ++storePages; },
                                 [this]() -> QCoro::Task<int> {
                                     // Counted before the throw, so a failing run is counted too.
                                     ++cacheClears;
                                     // Below zero: the cleaner itself fails.
                                     if (cacheFailures < 0)
                                         throw std::runtime_error("the cache folder cannot be read");
                                     co_return cacheFailures;
                                 },
                                 [this](QObject *context, std::function<void()> changed) {
                                     // The context object bounds the connection: when it is
                                     // destroyed, Qt drops the connection and the callback no
                                     // longer runs.
                                     QObject::connect(scope.services.get<UpdateManager>().get(),
                                                      &UpdateManager::releaseNotesChanged, context, std::move(changed));
                                 },
                                 [this](const QString &endpoint, const QString &message) {
                                     logged << endpoint + QStringLiteral(": ") + message;
                                 }};
    QStringList logged;
};

TEST_F(SettingsTabTest, TheRowsFollowTheReleaseNotesAndTheBrand)
{
    // The rows before and after the part that varies. The expected list is head, middle and tail
    // joined, so the first case below gives 7 + 3 + 4 = 14 rows and the last one 7 + 1 + 4 = 12.
    const QStringList head{QStringLiteral("notifications"), QStringLiteral("shakeToSendFeedback"),
                           QStringLiteral("darkMode"), QStringLiteral("configureClientCertificate"),
                           QStringLiteral("changeLanguage"), QStringLiteral("appSettings"),
                           QStringLiteral("deleteCachedImageSettings")};
    const QStringList tail{QStringLiteral("rateUs"), QStringLiteral("contactSupportViaEmail"), QStringLiteral("about"),
                           QStringLiteral("signOut")};
    struct Case
    {
        const char *name;
        bool releaseNotes;
        const char *brandKey;
        QStringList middle;
    };
    // Two switches, four cases: notes add whatsNew in front of checkForUpdates, and the main brand
    // adds the offer of a branded app behind it. The two customer cases use different keys, so the
    // rule is not tied to one customer.
    const Case cases[] = {
        {"main brand with notes", true, "trelliq",
         {QStringLiteral("whatsNew"), QStringLiteral("checkForUpdates"),
          QStringLiteral("getYourOwnBrandedMobileApplication")}},
        {"main brand without notes", false, "trelliq",
         {QStringLiteral("checkForUpdates"), QStringLiteral("getYourOwnBrandedMobileApplication")}},
        {"customer brand with notes", true, "zephra", {QStringLiteral("whatsNew"), QStringLiteral("checkForUpdates")}},
        {"customer brand without notes", false, "mervane", {QStringLiteral("checkForUpdates")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        releaseNotes = c.releaseNotes;
        // Changed in the running session; rowsFor must read the brand at each call for the next
        // comparison to hold.
        scope.app->session.brandConfig->brandKey = QString::fromLatin1(c.brandKey);
        // Both layouts have the same rows in the same order; they differ only in what a tap does.
        for (const bool tablet : {false, true})
            EXPECT_EQ(rowNames(SettingsTabRows::rowsFor(services, tablet)), head + c.middle + tail);
    }
    const std::vector<SingleSettingsRow> rows = SettingsTabRows::rowsFor(services, false);
    // By the order checked above, the first row is notifications and the last is signOut.
    EXPECT_TRUE(rows.front().notificationSwitch);
    EXPECT_EQ(rows.back().titleColor, scope.themeManager.getColor(ColorKey::RedColor));
    EXPECT_EQ(rows.back().title, QStringLiteral("Sign out"));
}

TEST_F(SettingsTabTest, TheWhatsNewRowShowsOnceAnUpdateCheckLoadedReleaseNotes)
{
    signInAccount();
    SettingsAdapter adapter(services);
    // The missing row is checked only once the tab has settled, so its absence is not just a tab
    // that is still loading.
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Done"); }));
    EXPECT_LT(adapter.rows()->rowOf(QStringLiteral("whatsNew")), 0);
    // Set before the notes arrive, because their signal makes the adapter build its rows and ask
    // this flag at that moment.
    releaseNotes = true;
    scope.services.get<UpdateManager>()->setReleaseNotes(
        ReleaseNotes::fromJson(boost::json::parse(R"({"version": "4.2.1+93"})")));
    // No wait here: the rows are renewed within the signal. The new row stands directly above the
    // update check.
    EXPECT_EQ(adapter.rows()->rowOf(QStringLiteral("whatsNew")) + 1, adapter.rows()->rowOf(QStringLiteral("checkForUpdates")));
}

TEST_F(SettingsTabTest, OpeningTheTabRefreshesTheHeaderAndEmptiesThePane)
{
    signInAccount();
    scope.app->session.currentUser->cloudCustomDomainUrl = QStringLiteral("https://work.example.com");
    scope.app->session.currentUser->avatarURL = QStringLiteral("https://avatars.example.com/a.svg?size=xsmall");
    bloc().add(settings::SetSecondPane{SettingsPane{QStringLiteral("about"), {}}});
    // The pane must really be there before the adapter is made; otherwise finding it empty
    // afterwards would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return done() && done()->secondPane; }));
    SettingsAdapter adapter(services);
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Done") && done() && !done()->secondPane; }));
    EXPECT_EQ(adapter.data().value(QStringLiteral("displayName")).toString(), QStringLiteral("Dee Demo"));
    // The custom domain is shown in place of the base URL of the fake site.
    EXPECT_EQ(adapter.data().value(QStringLiteral("site")).toString(), QStringLiteral("https://work.example.com"));
    // An svg address is turned into its png one, and the size asked for goes from xsmall to
    // xxxlarge.
    EXPECT_EQ(adapter.data().value(QStringLiteral("avatarUrl")).toString(),
              QStringLiteral("https://avatars.example.com/a.png?size=xxxlarge"));
    EXPECT_FALSE(adapter.data().value(QStringLiteral("hasPane")).toBool());
    EXPECT_FALSE(adapter.tablet());
}

TEST_F(SettingsTabTest, TheHeaderShowsTheBaseUrlWithoutACustomDomainAndTheErrorWithoutAnAccount)
{
    // These helpers are static and need neither an adapter nor an account, so a bare state is
    // enough.
    RefreshSettingsDone plain;
    plain.baseUrl = QStringLiteral("https://jira.example.com");
    EXPECT_EQ(SettingsAdapter::siteOf(plain), QStringLiteral("https://jira.example.com"));
    plain.cloudCustomDomainUrl = QStringLiteral("https://work.example.com");
    EXPECT_EQ(SettingsAdapter::siteOf(plain), QStringLiteral("https://work.example.com"));
    // No avatar stays an empty address instead of becoming a bare query.
    EXPECT_EQ(SettingsAdapter::avatarAddress(QString()), QString());
    // With no svg ending to swap, the png is asked for by an added format parameter.
    EXPECT_EQ(SettingsAdapter::avatarAddress(QStringLiteral("https://a.example.com/u?size=xsmall")),
              QStringLiteral("https://a.example.com/u?size=xxxlarge&format=png"));

    // This test never signs in, and that alone takes the adapter to its error.
    SettingsAdapter adapter(services);
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Error"); }));
}

TEST_F(SettingsTabTest, TheLayoutIsATabletAboveSixHundredPoints)
{
    signInAccount();
    SettingsAdapter adapter(services);
    // A model reset would make the views drop their rows and scroll position, so this count has to
    // stay at zero for the whole test.
    QSignalSpy rebuilt(adapter.rows(), &QAbstractItemModel::modelReset);
    struct Case
    {
        QSizeF size;
        bool tablet;
    };
    // The shorter side counts and must be above 600: 600x900 is a phone and 601x900 a tablet,
    // while 900x600 is a phone again because of its height.
    for (const Case &c : {Case{{600, 900}, false}, Case{{601, 900}, true}, Case{{900, 600}, false},
                          Case{{1024, 768}, true}, Case{{375, 812}, false}}) {
        SCOPED_TRACE(c.size.width());
        navigator().setWindowSize(c.size);
        // Read straight after the resize, so the adapter has to follow the navigator at once.
        EXPECT_EQ(adapter.tablet(), c.tablet);
    }
    // Rows are built again for each change of the layout, and for a language change, in place:
    // the views keep their rows. A tap after the change acts for the layout of now.
    EXPECT_EQ(rebuilt.count(), 0);
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Done"); }));
    // Only the rows' actions differ between the layouts: no row's view is told of a change.
    QSignalSpy unchanged(adapter.rows(), &QAbstractItemModel::dataChanged);
    // The loop ended on 375x812, so this is a real change from phone to tablet.
    navigator().setWindowSize(QSizeF(1024, 768));
    EXPECT_EQ(unchanged.count(), 0);
    tapRow(adapter, QStringLiteral("appSettings"));
    ASSERT_TRUE(waitUntil([&] { return done() && done()->secondPane && done()->secondPane->screen == QStringLiteral("appSettings"); }));
    // The pane is part of the tab, so the navigator's stack does not grow.
    EXPECT_EQ(navigator().depth(), 1);

    QSignalSpy retitled(adapter.rows(), &QAbstractItemModel::dataChanged);
    // A plain model index is only good as long as the model is not reset or reordered. Reading the
    // new title through the same index below relies on the rows staying in place.
    const QModelIndex about = adapter.rows()->index(adapter.rows()->rowOf(QStringLiteral("about")));
    EXPECT_EQ(about.data(SettingsRowsModel::TitleRole).toString(), QStringLiteral("About"));
    scope.app->texts().setLanguage(QStringLiteral("de"), false);
    EXPECT_EQ(rebuilt.count(), 0);
    // At least one signal, not an exact number: the model may report the changed titles together
    // or row by row.
    EXPECT_GE(retitled.count(), 1);
    EXPECT_EQ(about.data(SettingsRowsModel::TitleRole).toString(), QStringLiteral("Über"));
}

TEST_F(SettingsTabTest, OnAPhoneSubScreensReplaceTheShellOrOpenOverIt)
{
    signInAccount();
    releaseNotes = true;
    SettingsAdapter adapter(services);
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Done"); }));
    // Compared as a whole map, so an extra argument would fail the test as well.
    const QVariantMap notTablet{{QStringLiteral("isTablet"), false}};

    tapRow(adapter, QStringLiteral("appSettings"));
    // Depth 1 under a new name: the page took the shell's place, unlike whatsNew below, which
    // reaches depth 2.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(navigator().currentName(), QStringLiteral("appSettings"));
    EXPECT_EQ(navigator().entries().last().arguments, notTablet);

    // Back to the bare shell before each step, or the depth of the last one would carry over.
    navigator().reset(QStringLiteral("home"));
    adapter.editProfile();
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(navigator().currentName(), QStringLiteral("editProfile"));
    EXPECT_EQ(navigator().entries().last().arguments, notTablet);

    navigator().reset(QStringLiteral("home"));
    tapRow(adapter, QStringLiteral("whatsNew"));
    EXPECT_EQ(navigator().currentName(), QStringLiteral("whatsNew"));
    EXPECT_EQ(navigator().depth(), 2);
    // A whole page of its own on a phone.
    EXPECT_EQ(navigator().entries().constLast().presentation, ScreenPresentation::FullScreenPage);
    EXPECT_FALSE(navigator().entries().constLast().arguments.value(QStringLiteral("isTablet")).toBool());

    navigator().reset(QStringLiteral("home"));
    adapter.manageAccounts();
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(navigator().currentName(), QStringLiteral("accountList"));
    EXPECT_TRUE(navigator().entries().last().arguments.value(QStringLiteral("canGoBack")).toBool());
    // On a phone no step may have filled the pane behind the tab.
    EXPECT_FALSE(done()->secondPane.has_value());
}

TEST_F(SettingsTabTest, OnATabletSubScreensOpenInThePane)
{
    signInAccount();
    releaseNotes = true;
    // Sized before the adapter is made, so it starts in the tablet layout.
    navigator().setWindowSize(QSizeF(1024, 768));
    SettingsAdapter adapter(services);
    ASSERT_TRUE(waitUntil([&] { return adapter.kind() == QStringLiteral("Done"); }));
    const QVariantMap tablet{{QStringLiteral("isTablet"), true}};
    // The bloc handles the request later, so the pane is waited for and not read straight after
    // the tap.
    const auto paneShows = [&](const QString &screen) {
        return waitUntil([&] { return done() && done()->secondPane && done()->secondPane->screen == screen; });
    };
    for (const char *row : {"appSettings", "whatsNew", "changeLanguage", "about"}) {
        SCOPED_TRACE(row);
        tapRow(adapter, QLatin1String(row));
        // One row is named differently from the screen it opens: changeLanguage shows languages.
        // The other three share one name.
        const QString screen = QLatin1String(row) == QLatin1String("changeLanguage") ? QStringLiteral("languages")
                                                                                       : QLatin1String(row);
        ASSERT_TRUE(paneShows(screen));
        EXPECT_EQ(done()->secondPane->arguments, tablet);
        EXPECT_TRUE(adapter.data().value(QStringLiteral("hasPane")).toBool());
        const QVariantMap pane = adapter.data().value(QStringLiteral("pane")).toMap();
        EXPECT_EQ(pane.value(QStringLiteral("screen")).toString(), screen);
        // The pane loads the same QML address that the navigator has for this screen, so pane and
        // full page cannot drift apart.
        EXPECT_EQ(pane.value(QStringLiteral("source")).toUrl(), navigator().screenSource(screen));
    }
    adapter.editProfile();
    ASSERT_TRUE(paneShows(QStringLiteral("editProfile")));
    // The same screen again makes a new pane.
    const QString identity = adapter.data().value(QStringLiteral("pane")).toMap().value(QStringLiteral("identity")).toString();
    // Screen and arguments are the same as before, so only the identity can tell the view that it
    // has to build the pane anew.
    adapter.editProfile();
    ASSERT_TRUE(waitUntil([&] {
        return adapter.data().value(QStringLiteral("pane")).toMap().value(QStringLiteral("identity")).toString() != identity;
    }));
    // After five sub-screens the shell is still the only entry.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(navigator().currentName(), QStringLiteral("home"));
}

TEST_F(SettingsTabTest, TheCacheRowAsksThenSaysHowItWent)
{
    signInAccount();
    SettingsAdapter adapter(services);
    // No wait for the refresh: the rows can be tapped as soon as the adapter exists.
    tapRow(adapter, QStringLiteral("deleteCachedImageSettings"));
    answer(false);
    // Cancelling must not reach the cleaner; the next round's count of exactly 1 confirms it.
    EXPECT_EQ(cacheClears, 0);

    tapRow(adapter, QStringLiteral("deleteCachedImageSettings"));
    answer(true);
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().isVisible(); }));
    EXPECT_EQ(cacheClears, 1);
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Cached files deleted"));
    EXPECT_EQ(scope.app->toasts().gravity(), Toasts::Gravity::Center);

    // A cleaner that fails, and one that leaves files behind, each say so.
    for (const int failures : {-1, 2}) {
        SCOPED_TRACE(failures);
        // The toast of the round before may still be visible, and the wait below would then pass
        // on the old message.
        scope.app->toasts().hide();
        // -1 makes the cleaner throw and 2 reports two files left. Both must end in the same error
        // toast, so an exception may not escape the row's action.
        cacheFailures = failures;
        tapRow(adapter, QStringLiteral("deleteCachedImageSettings"));
        answer(true);
        ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().isVisible(); }));
        EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Some cached files could not be deleted"));
        EXPECT_EQ(scope.app->toasts().kind(), Toasts::Kind::Error);
        // The question is closed and the failure opens no second dialog.
        EXPECT_FALSE(scope.app->dialogs().isOpen());
    }
}

TEST_F(SettingsTabTest, TheUpdateAndStoreRowsRunTheirActions)
{
    signInAccount();
    SettingsAdapter adapter(services);
    // This row asks nothing first, so there is no dialog to answer.
    tapRow(adapter, QStringLiteral("checkForUpdates"));
    ASSERT_TRUE(waitUntil([&] { return updateChecks == 1; }));
    // The check is written to the application log before it runs.
    EXPECT_EQ(logged, QStringList{"Check for updates: Starting check for updates on clicks"});
    tapRow(adapter, QStringLiteral("rateUs"));
    // Opening the store page is a plain call and not a coroutine, so it has already been counted
    // when the tap returns.
    EXPECT_EQ(storePages, 1);
    EXPECT_EQ(updateChecks, 1);
}

TEST_F(SettingsTabTest, SigningOutRunsOnceAndKeepsTheRowWithoutItsSecret)
{
    signInAccount();
    // Copied now, since signing out clears the session and the stored row is looked up by this id
    // afterwards.
    const qint64 id = *scope.app->session.currentUserId;
    SettingsAdapter adapter(services);
    tapRow(adapter, QStringLiteral("signOut"));
    // Saying no leaves the account signed in.
    answer(false);
    EXPECT_TRUE(scope.app->session.currentUser.has_value());

    SignOut &signOut = *scope.services.get<SignOut>();
    // Started directly and held without awaiting it, so the test can act while the sign-out is
    // still under way.
    QCoro::Task<> first = signOut.signOut();
    // A coroutine task runs up to its first real suspension within the call, so the flag has to be
    // set before that point.
    EXPECT_TRUE(signOut.running());
    // A second sign-out while the first runs does nothing.
    tapRow(adapter, QStringLiteral("signOut"));
    // With a sign-out running, the row does not even ask.
    EXPECT_FALSE(scope.app->dialogs().isOpen());
    EXPECT_TRUE(testing_support::awaitDone(std::move(first)));
    EXPECT_FALSE(signOut.running());
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == QStringLiteral("url"); }));
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_FALSE(scope.app->session.currentUser.has_value());
    // The account's row stays in the database, marked as signed out and without its credential.
    const User row = await(scope.app->appDatabase().getUser(id)).value_or(User{});
    EXPECT_EQ(row.userId, id);
    EXPECT_FALSE(row.isLoggedIn);
    EXPECT_FALSE(row.authentication.has_value());
    // The cast is to a reference, so it throws if the scope's store is not the in-memory one.
    const auto &secrets = dynamic_cast<const MemorySecureStore &>(*scope.app->secureStore());
    EXPECT_TRUE(waitUntil([&] { return secrets.entries().isEmpty(); }));
    // A missing state falls back to IsLoggedIn, the wrong answer here, so the check passes only
    // when another state was really stored.
    EXPECT_FALSE(await(scope.app->preferences().getUserState()).value_or(LocalUserState::IsLoggedIn)
                 == LocalUserState::IsLoggedIn);
    // Nobody signed in: nothing more to do.
    EXPECT_TRUE(testing_support::awaitDone(signOut.signOut()));
    // Still one entry: the call without an account did not navigate again.
    EXPECT_EQ(navigator().depth(), 1);
}

TEST_F(SettingsTabTest, TheSignedOutRowKeepsAllButItsSecrets)
{
    // The rule is tested on a plain value, with no database or session. Two kinds of secret are
    // set, so that dropping only one of them would fail.
    User user;
    user.userId = 3;
    user.displayName = QStringLiteral("Dee");
    user.authentication = QStringLiteral("Basic abc");
    user.tempoCloudAuthenticationToken = QStringLiteral("tempo");
    const User out = SignOut::signedOutRow(user);
    EXPECT_FALSE(out.authentication.has_value());
    EXPECT_FALSE(out.tempoCloudAuthenticationToken.has_value());
    EXPECT_FALSE(out.isLoggedIn);
    EXPECT_EQ(out.displayName, user.displayName);
    EXPECT_EQ(out.userId, user.userId);
}

// The app settings page's controller over the app's preferences.
class AppSettingsTest : public SettingsTabTest
{
protected:
    // The base fixture is complete by now, so its scope can be used here. The two counters below
    // are built later, which is fine because the lambdas touch them only when called.
    SettingsViewServices viewServices{scope.app->preferences(),
                                      scope.components->get<LanguageBloc>(),
                                      navigator(),
                                      scope.app->toasts(),
                                      scope.app->analytics(),
                                      scope.app->texts(),
                                      scope.themeManager,
                                      scope.clock,
                                      [] { return QStringLiteral("trelliq"); },
                                      QStringLiteral("1.0.0+1"),
                                      [this] { ++panesHidden; },
                                      [this] { ++homeReloads; }};
    int panesHidden = 0;
    int homeReloads = 0;
};

TEST_F(AppSettingsTest, BothBoxesStartTickedAndEachTapStoresTheOtherValueOnce)
{
    signInAccount();
    HomePageSettingsController page(viewServices, false);
    ASSERT_TRUE(waitUntil([&] { return page.loaded(); }));
    // Nothing has been stored for this account yet, so these are the defaults.
    EXPECT_TRUE(page.showResolvedIssues());
    EXPECT_TRUE(page.useHumanDates());

    page.toggleResolvedIssues();
    // The tap stores its value in the background; a running count of zero means the write has
    // ended and the preference can be read.
    ASSERT_TRUE(waitUntil([&] { return page.runningCount() == 0; }));
    EXPECT_FALSE(page.storingResolved());
    EXPECT_FALSE(page.showResolvedIssues());
    // The fallback is the opposite of the expected value, so a preference that was never written
    // fails the check. The date checks below do the same.
    EXPECT_FALSE(await(scope.app->preferences().getAccountForShowResolvedIsses()).value_or(true));

    page.toggleHumanDates();
    ASSERT_TRUE(waitUntil([&] { return page.runningCount() == 0; }));
    EXPECT_FALSE(page.useHumanDates());
    EXPECT_FALSE(await(scope.app->preferences().getUseHumanDates()).value_or(true));
    // A second tap goes back to true, so the page must follow its own last value and not always
    // store false.
    page.toggleHumanDates();
    ASSERT_TRUE(waitUntil([&] { return page.runningCount() == 0; }));
    EXPECT_TRUE(await(scope.app->preferences().getUseHumanDates()).value_or(false));

    // A new page reads what was stored.
    HomePageSettingsController again(viewServices, false);
    ASSERT_TRUE(waitUntil([&] { return again.loaded(); }));
    // One box ended off and the other on, so a page that showed mere defaults would fail here.
    EXPECT_FALSE(again.showResolvedIssues());
    EXPECT_TRUE(again.useHumanDates());
}

TEST_F(AppSettingsTest, BackEmptiesThePaneOnATabletAndBringsTheShellBackOnAPhone)
{
    signInAccount();
    // The arguments that make the shell open on its settings page when it is brought back.
    const QVariantMap settingsPage{{QStringLiteral("page"), QStringLiteral("Settings")}};
    navigator().reset(QStringLiteral("appSettings"));
    HomePageSettingsController phone(viewServices, false);
    phone.back();
    EXPECT_EQ(homeReloads, 1);
    // On a phone there is no pane, so going back may only reload the home page and reset the
    // navigator.
    EXPECT_EQ(panesHidden, 0);
    EXPECT_EQ(navigator().currentName(), QStringLiteral("home"));
    EXPECT_EQ(navigator().entries().last().arguments, settingsPage);

    navigator().reset(QStringLiteral("home"));
    // The same controller, now made for the pane: its second argument alone decides how back
    // behaves.
    HomePageSettingsController tablet(viewServices, true);
    tablet.back();
    EXPECT_EQ(homeReloads, 2);
    EXPECT_EQ(panesHidden, 1);
    EXPECT_EQ(navigator().depth(), 1);
    // The shell from the reset above is untouched; a shell brought back anew would carry the page
    // argument.
    EXPECT_TRUE(navigator().entries().last().arguments.isEmpty());

    // The system's back gesture brings the shell back in either layout.
    tablet.systemBack();
    EXPECT_EQ(homeReloads, 3);
    // Still 1 from before: the system gesture does not go through the pane, although this
    // controller is the tablet one.
    EXPECT_EQ(panesHidden, 1);
    EXPECT_EQ(navigator().entries().last().arguments, settingsPage);
}

} // namespace
