/*
 * Walks the settings tab through the running app, from signing in to a fake Jira site to the
 * effects of each row. A test opens the tab, taps items by object name, waits for the outcome and
 * then reads the navigator, session, database, stores or the requests the fake site recorded. The
 * first fixture holds these shared steps, and the others derive from it to add the profile page, a
 * tablet-sized window or a second HTTPS host for updates. Opening the tab comes before any row is
 * tapped, because the rows exist only once the account is signed in and the tab shown.
 */
#include "qml/app_flow_test.h"
#include "qml/still_item.h"

#include "app/app_bloc.h"
#include "app/localization/app_texts.h"
#include "network/app_service/api_service.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "core/navigation/toasts.h"
#include "core/navigation/dialogs.h"
#include "local_data/sqlite/app_database.h"
#include "screens/settings_screen/view/profile/edit_profile_controller.h"
#include "screens/settings_screen/view/settings_adapter.h"
#include "screens/settings_screen/view/settings_rows_model.h"
#include "screens/updates/update_manager.h"

#include "support/recording_url_opener.h"
#include "support/fake_jira/test_certificates.h"
#include "support/fake_jira/update_document_routes.h"
#include "core/navigation/toast_bars.h"

#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslConfiguration>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>

#include <boost/json.hpp>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// The settings tab in the real app offscreen, signed in to the fake Data
// Center site, reached by the home bar's Settings entry.
class SettingsTabFlowTest : public AppFlowTest
{
protected:
    // For the phone layout, where Settings is entry 4 of the bottom bar. A failed ASSERT ends this
    // helper alone, and the test itself goes on to its next statement.
    void openSettings()
    {
        signIn();
        ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
        tap(QStringLiteral("barItem4"));
        ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
    }

    // The adapter lives inside the settings screen's tree, so it is looked up on each call and is
    // null while that screen is not shown.
    SettingsAdapter *adapter() const
    {
        QQuickItem *screen = shownItem(QStringLiteral("settingsScreen"));
        return screen ? screen->findChild<SettingsAdapter *>() : nullptr;
    }

    // Names come from the model rather than from items on screen, so rows scrolled out of view are
    // included. Without the settings screen the list is empty.
    QStringList rowNames() const
    {
        QStringList names;
        if (SettingsAdapter *settings = adapter())
            for (const SingleSettingsRow &row : settings->rows()->rows())
                names << row.name;
        return names;
    }

    // A missing item and an empty text both give an empty string, so waiting for a non-empty
    // result covers both the item's appearance and its filling.
    QString textOf(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }

    /// Scrolls the list until the row is in view, as a finger would, then taps it.
    void tapRow(const QString &name)
    {
        const QString rowName = QStringLiteral("settingsRow:") + name;
        ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
        QQuickItem *list = shownItem(QStringLiteral("settingsRows"));
        // Rows built anew (a language change) are laid out a frame later, and the rows they
        // replace may still be in the tree: the row taken is the shown one lying within the
        // list once scrolled there, and still.
        QQuickItem *target = nullptr;
        // Kept outside the lambda because it has to remember the row between polls to tell whether
        // it has stopped moving.
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            // Cleared on every pass, so a row destroyed since the last poll is not carried over.
            target = nullptr;
            for (QQuickItem *row : findItems(list, rowName)) {
                if (!row->isVisible() || row->height() <= 0)
                    continue;
                auto *content = list->property("contentItem").value<QQuickItem *>();
                // Places the row's lower edge 20 above the list's. With a list 600 high and a row
                // ending at 900 in the content, contentY becomes 320. Content only 910 high limits
                // that to 310, and a row ending at 100 would give -480, which is raised to 0.
                const qreal bottom = row->mapToItem(content, QPointF(0, row->height())).y();
                const qreal maxY = qMax(0.0, list->property("contentHeight").toReal() - list->height());
                list->setProperty("contentY", qBound(0.0, bottom - list->height() + 20, maxY));
                // Measured again after scrolling, now relative to the list. A row 60 high ending
                // at 900 with contentY 320 has its top at 520 and ends at 580, inside a list of
                // 600, so it is taken.
                const qreal top = row->mapToItem(list, QPointF(0, 0)).y();
                if (top >= 0 && top + row->height() <= list->height())
                    target = row;
            }
            return target && still.still(target);
        })) << name.toStdString();
        tap(target);
    }

    // The alert's own buttons are the dialog's, tapped in its own tests; an alert fading in
    // (over another's fade-out, or slowly on a busy machine) may not stand still for a tap.
    void submitDialog()
    {
        ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
        scope->app->dialogs().submit();
    }

    // Returns as soon as the dialog has been answered, not when it has left the screen. A test
    // that taps again afterwards waits for that separately, since a fading dialog could still take
    // the tap.
    void cancelDialog()
    {
        ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
        scope->app->dialogs().cancel();
    }

    // Reads the account from the database, not from the session, to show what was really saved. A
    // missing id or row gives a default User, so the caller's comparison fails instead of the test
    // crashing.
    User storedUser()
    {
        const std::optional<qint64> id = scope->app->session.currentUserId;
        EXPECT_TRUE(id.has_value());
        return await(scope->app->appDatabase().getUser(id.value_or(0))).value_or(User{});
    }

    // The cast to a reference throws if the scope holds another kind of store, so a changed setup
    // cannot pass as an empty keychain.
    const MemorySecureStore &secrets() const
    {
        return dynamic_cast<const MemorySecureStore &>(*scope->app->secureStore());
    }

    // The registered opener is removed before the recording one takes its place. Links the app
    // opens then end up in `urls`, where a test can read them.
    void prepare() override
    {
        scope->services.unregister<UrlOpener>();
        scope->services.registerSingleton<UrlOpener>(urls);
    }

    /// Release notes as the update check would have loaded them: each kind of
    /// section, a colour that cannot be read, and picture, video and action notes.
    void loadReleaseNotes()
    {
        // The placeholder takes the fake site's base URL, so the first note's picture is requested
        // from there. Sections and notes are counted from 0 in item names: "Join us" is note 0 of
        // section 1, and the unreadable colour belongs to section 2.
        scope->services.get<UpdateManager>()->setReleaseNotes(ReleaseNotes::fromJson(boost::json::parse(QStringLiteral(R"({
          "version": "4.2.1+93", "url": "https://updates.example.com/notes/4.2.1",
          "sections": [
            {"title": "New boards", "type": "newFeature", "notes": [
              {"title": "Drag cards", "description": "Cards move between columns.", "imageUrl": "%1/secure/useravatar?avatarId=10122"},
              {"title": "A tour", "recordUrl": "https://www.youtube.com/watch?v=dQw4w9WgXcQ"}]},
            {"title": "Webinars", "type": "announcement", "bgColor": "#12ab9c", "notes": [
              {"title": "Join us", "description": "Every Tuesday.", "action": {"url": "https://example.com/webinar", "text": "Sign up"}}]},
            {"title": "Fixes", "type": "bugFix", "bgColor": "not a colour", "notes": [{"title": "Sign-in on slow sites"}]}
          ]})").arg(site.baseUrl().toString()).toStdString())));
    }

    // Shared with the service registry, so the test can still read what the app opened through it.
    // Each test gets a new fixture and starts with an empty record.
    std::shared_ptr<RecordingUrlOpener> urls = std::make_shared<RecordingUrlOpener>();
};

TEST_F(SettingsTabFlowTest, TheTabShowsTheAccountAndTheRowsInTheirOrder)
{
    openSettings();
    // The header may be filled after the tab appears, so the name is awaited before any of its
    // texts are compared.
    ASSERT_TRUE(waitUntil([&] { return !textOf(QStringLiteral("settingsName")).isEmpty(); }));
    const std::optional<User> user = scope->app->session.currentUser;
    ASSERT_TRUE(user);
    EXPECT_EQ(textOf(QStringLiteral("settingsName")), user->displayName.value_or(QString()));
    EXPECT_EQ(textOf(QStringLiteral("settingsEmail")), user->emailAddress.value_or(QString()));
    EXPECT_EQ(textOf(QStringLiteral("settingsSite")), site.baseUrl().toString());
    EXPECT_EQ(textOf(QStringLiteral("settingsTimeZone")), user->timeZone.value_or(QString()));
    // No release notes: no what's-new row; the brand is the main one only by its key.
    QStringList expected{QStringLiteral("notifications"),
                         QStringLiteral("shakeToSendFeedback"),
                         QStringLiteral("darkMode"),
                         QStringLiteral("configureClientCertificate"),
                         QStringLiteral("changeLanguage"),
                         QStringLiteral("appSettings"),
                         QStringLiteral("deleteCachedImageSettings"),
                         QStringLiteral("checkForUpdates")};
    // Inserted at this point and not at the end, because the list is compared in order and this
    // row stands between the update check and the rating row.
    if (scope->app->session.brandKey() == QLatin1String("trelliq"))
        expected << QStringLiteral("getYourOwnBrandedMobileApplication");
    expected << QStringLiteral("rateUs") << QStringLiteral("contactSupportViaEmail") << QStringLiteral("about")
             << QStringLiteral("signOut");
    // Comparing whole lists catches a missing, an additional and a moved row alike.
    EXPECT_EQ(rowNames(), expected);
    // The phone layout: no detail pane.
    EXPECT_FALSE(shownItem(QStringLiteral("settingsPane")));
}

TEST_F(SettingsTabFlowTest, AppSettingsReplaceTheShellStoreEachBoxAndLeadBackToSettings)
{
    openSettings();
    tapRow(QStringLiteral("appSettings"));
    ASSERT_TRUE(waitForItem(QStringLiteral("appSettings")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("appSettings"));
    // A depth of 1 shows that the page took the shell's place instead of being stacked on it,
    // which is why its back arrow has to bring up a home entry again.
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    QObject *controller = shownItem(QStringLiteral("appSettings"))->findChild<QObject *>(QStringLiteral("appSettingsController"));
    ASSERT_TRUE(controller);
    // Until the stored values have been read, the properties would show only what the controller
    // starts with.
    ASSERT_TRUE(waitUntil([&] { return controller->property("loaded").toBool(); }));
    // A new account shows both boxes ticked.
    EXPECT_TRUE(controller->property("showResolvedIssues").toBool());
    EXPECT_TRUE(controller->property("useHumanDates").toBool());
    tap(QStringLiteral("showResolvedIssuesBox"));
    ASSERT_TRUE(waitUntil([&] { return !controller->property("showResolvedIssues").toBool(); }));
    // Falling back to true makes an absent value fail: the unticked box must really have been
    // written, not merely left unset.
    EXPECT_FALSE(await(scope->app->preferences().getAccountForShowResolvedIsses()).value_or(true));
    tap(QStringLiteral("useHumanDatesBox"));
    ASSERT_TRUE(waitUntil([&] { return !controller->property("useHumanDates").toBool(); }));
    EXPECT_FALSE(await(scope->app->preferences().getUseHumanDates()).value_or(true));

    tap(QStringLiteral("appSettingsBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

TEST_F(SettingsTabFlowTest, SigningOutTheOnlyAccountLeavesNoSecretAndShowsTheUrlScreenAlone)
{
    openSettings();
    // These checks give the later ones their meaning. An account that had no header and no secrets
    // to begin with would look properly signed out at the end whatever the sign-out did.
    const QString header = scope->app->session.currentUser->authentication.value_or(QString());
    ASSERT_FALSE(header.isEmpty());
    ASSERT_FALSE(secrets().entries().isEmpty());
    // Taken now because the session no longer names the account after signing out, while its
    // database row is still to be read.
    const qint64 id = scope->app->session.currentUserId.value_or(0);

    tapRow(QStringLiteral("signOut"));
    // Cancel keeps the account signed in.
    cancelDialog();
    // The dialog has to be gone before the same row is tapped again, or it could catch that tap.
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(scope->app->session.currentUser.has_value());

    tapRow(QStringLiteral("signOut"));
    submitDialog();
    ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput")));
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    EXPECT_FALSE(scope->app->session.currentUser.has_value());
    // The row stays, logged out, without its secrets; the keychain holds none.
    const User row = await(scope->app->appDatabase().getUser(id)).value_or(User{});
    // Shows that a row was found. Without this check, the default User from value_or might satisfy
    // the checks that follow.
    EXPECT_EQ(row.userId, id);
    EXPECT_FALSE(row.isLoggedIn);
    EXPECT_FALSE(row.authentication.has_value());
    // Awaited instead of read at once, so clearing the secrets may finish after the URL screen has
    // appeared.
    ASSERT_TRUE(waitUntil([&] { return secrets().entries().isEmpty(); }));
    // A missing state counts as signed in here and fails, so signing out has to store another
    // state.
    EXPECT_NE(await(scope->app->preferences().getUserState()).value_or(LocalUserState::IsLoggedIn),
              LocalUserState::IsLoggedIn);
    // The shared HTTP client signs nothing from here on.
    EXPECT_FALSE(scope->app->api().currentAccount().has_value());
}

TEST_F(SettingsTabFlowTest, SigningOutWithTwoAccountsShowsTheAccountsWithoutABackButton)
{
    openSettings();
    // A second account, itself signed out, stays in the database after the first one leaves. That
    // is what leads to the account list here, where the single-account case ends on the URL
    // screen.
    User other;
    other.baseUrl = QStringLiteral("https://other.example.com");
    other.username = QStringLiteral("sam");
    other.displayName = QStringLiteral("Sam");
    other.isLoggedIn = false;
    ASSERT_TRUE(await(scope->app->appDatabase().insertUser(other)));
    tapRow(QStringLiteral("signOut"));
    submitDialog();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("accountList"); }));
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    // The list is the only entry, so there is nothing beneath it to return to. Opened from the
    // settings tab, the same screen gets true for this argument.
    EXPECT_FALSE(scope->app->navigator().entries().constFirst().arguments.value(QStringLiteral("canGoBack")).toBool());
    EXPECT_FALSE(scope->app->session.currentUser.has_value());
}

TEST_F(SettingsTabFlowTest, TheCacheRowAsksThenEmptiesTheDownloadsAndCapturesAndSaysSo)
{
    openSettings();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString downloads = MobileDirectoriesType::documentsPath() + QStringLiteral("/downloads");
    // One capture directly in the cache folder, one map tile in a subfolder of it and one download
    // in an issue's folder. The files stay empty, since only their existence is checked.
    for (const QString &file : {cache + QStringLiteral("/screenshot_file3.png"), cache + QStringLiteral("/map_tiles/0.png"),
                                downloads + QStringLiteral("/TRL-1/report.pdf")}) {
        QDir().mkpath(QFileInfo(file).path());
        // Closed at the end of each pass, so no file is still open when the app comes to delete
        // it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    tapRow(QStringLiteral("deleteCachedImageSettings"));
    cancelDialog();
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(QFile::exists(cache + QStringLiteral("/screenshot_file3.png")));

    tapRow(QStringLiteral("deleteCachedImageSettings"));
    submitDialog();
    // The message marks the end of the work, so the files can be checked right after it without
    // further waits.
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Cached files deleted"); }));
    EXPECT_FALSE(QFile::exists(cache + QStringLiteral("/screenshot_file3.png")));
    // The issue's whole folder has to go, not just the report inside it.
    EXPECT_FALSE(QFile::exists(downloads + QStringLiteral("/TRL-1")));
    // The map's tiles are not the account's pictures.
    EXPECT_TRUE(QFile::exists(cache + QStringLiteral("/map_tiles/0.png")));
    EXPECT_FALSE(scope->app->dialogs().isOpen());
}

TEST_F(SettingsTabFlowTest, ManageAccountsReplacesTheShellWithItsBackButton)
{
    openSettings();
    tap(QStringLiteral("manageAccountsButton"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("accountList"); }));
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    EXPECT_TRUE(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("canGoBack")).toBool());
    ASSERT_TRUE(waitForItem(QStringLiteral("accountsBack")));
    expectScene(QStringLiteral("accounts"));
    // Its back arrow leads to the settings tab of a new shell.
    tap(QStringLiteral("accountsBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    // The new shell is told which tab to open by its page argument. Without it, the user would not
    // be led back to where they came from.
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("page")).toString(),
              QStringLiteral("Settings"));
}

TEST_F(SettingsTabFlowTest, OnAPhoneTheLanguagesAndAboutOpenAsPages)
{
    openSettings();
    // Compared with the depth before the tap: the languages page is pushed on top of the shell, so
    // its back arrow uncovers the same tab. The app settings page replaces the shell instead.
    const int depth = scope->app->navigator().depth();
    tapRow(QStringLiteral("changeLanguage"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("languages"); }));
    EXPECT_EQ(scope->app->navigator().depth(), depth + 1);
    EXPECT_FALSE(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("isTablet")).toBool());
    tap(QStringLiteral("languagesBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
    tapRow(QStringLiteral("about"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("about"); }));
}

// The profile page over the shell, on the fake Data Center site.
class SettingsProfileFlowTest : public SettingsTabFlowTest
{
protected:
    // Waits for the name field and not just for the page, because the tests type into it next. The
    // depth shows that the profile takes the shell's place.
    void openProfile()
    {
        openSettings();
        tap(QStringLiteral("editProfileButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("profileNameInput")));
        EXPECT_EQ(scope->app->navigator().depth(), 1);
    }

    // Emptying the field first makes the result exactly `text`, whether the field came filled from
    // the account or still holds an earlier attempt.
    void retype(const QString &field, const QString &text)
    {
        QQuickItem *input = shownItem(field);
        ASSERT_TRUE(input) << field.toStdString();
        input->setProperty("text", QString());
        type(field, text);
    }

    QString dialogMessage() const { return scope->app->dialogs().message(); }

    // For a second attempt on the password page, where the fields may still hold the refused
    // input. The new password is fixed here because the test later looks for it on the site and in
    // a request header.
    void retypePasswords(const QString &current)
    {
        retype(QStringLiteral("currentPasswordInput"), current);
        retype(QStringLiteral("newPasswordInput"), QStringLiteral("brand-new-1"));
        retype(QStringLiteral("confirmPasswordInput"), QStringLiteral("brand-new-1"));
    }

    // Matches the end of the path only, so the check does not depend on the prefix under which the
    // add-on serves it.
    QList<fake_jira::RecordedRequest> pushLogouts() const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const fake_jira::RecordedRequest &request : site.requests())
            if (request.method == "POST" && request.path.endsWith(QStringLiteral("/devicesLogout")))
                found << request;
        return found;
    }

    // The path must match in full. A looser match would let a password change, whose path starts
    // with the profile's own, count as a profile update.
    QList<fake_jira::RecordedRequest> sent(const QByteArray &method, const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const fake_jira::RecordedRequest &request : site.requests())
            if (request.method == method && request.path == path)
                found << request;
        return found;
    }
};

TEST_F(SettingsProfileFlowTest, ANewNameWithThePasswordReachesTheSiteAndThenTheAccount)
{
    openProfile();
    retype(QStringLiteral("profileNameInput"), QStringLiteral("Dee Renamed"));
    tap(QStringLiteral("editProfileUpdate"));
    // Without the password nothing is sent.
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(dialogMessage(), QStringLiteral("Please, fill all required fields"));
    scope->app->dialogs().submit();
    // The update button is tapped again below, which needs the first dialog to be out of the way.
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(sent("PUT", QStringLiteral("/rest/api/2/myself")).isEmpty());

    type(QStringLiteral("profilePasswordInput"), site.login().password);
    tap(QStringLiteral("editProfileUpdate"));
    ASSERT_TRUE(waitUntil([&] { return dialogMessage() == QStringLiteral("Profile updated"); }));
    const QList<fake_jira::RecordedRequest> puts = sent("PUT", QStringLiteral("/rest/api/2/myself"));
    // Exactly one request over both taps: the first attempt sent nothing, and the second was not
    // repeated.
    ASSERT_EQ(puts.size(), 1);
    const boost::json::value body = boost::json::parse(puts.first().body.toStdString());
    EXPECT_EQ(body.at("displayName"), "Dee Renamed");
    EXPECT_EQ(body.at("password"), boost::json::value(site.login().password.toStdString()));
    // The name has to arrive in both places. The session feeds what is shown now, and the database
    // row is what remains after a restart.
    EXPECT_EQ(scope->app->session.currentUser->displayName, QStringLiteral("Dee Renamed"));
    EXPECT_EQ(storedUser().displayName, QStringLiteral("Dee Renamed"));
    scope->app->dialogs().submit();
}

TEST_F(SettingsProfileFlowTest, AWrongPasswordLeavesTheAccountAsTheSiteHasIt)
{
    openProfile();
    // Copied before the attempt, so the comparison below is with the name the account really had.
    const std::optional<QString> before = scope->app->session.currentUser->displayName;
    retype(QStringLiteral("profileNameInput"), QStringLiteral("Not Taken"));
    type(QStringLiteral("profilePasswordInput"), QStringLiteral("wrong-password"));
    tap(QStringLiteral("editProfileUpdate"));
    ASSERT_TRUE(waitUntil([&] { return dialogMessage() == QStringLiteral("Error updating profile"); }));
    EXPECT_EQ(scope->app->session.currentUser->displayName, before);
    // The database is checked as well, since a new name written before the site's answer would
    // survive there even if the session were put right.
    EXPECT_EQ(storedUser().displayName, before);
    scope->app->dialogs().submit();
}

TEST_F(SettingsProfileFlowTest, TheSignatureAloneGoesToTheAddOnAndIsKept)
{
    openProfile();
    retype(QStringLiteral("profileSignatureInput"), QStringLiteral("Cheers, Dee"));
    tap(QStringLiteral("editProfileUpdate"));
    ASSERT_TRUE(waitUntil([&] { return dialogMessage() == QStringLiteral("Profile updated"); }));
    ASSERT_TRUE(waitUntil([&] { return !sent("PUT", QStringLiteral("/rest/mobile/1.0/profile/signature")).isEmpty(); }));
    const boost::json::value body =
        boost::json::parse(sent("PUT", QStringLiteral("/rest/mobile/1.0/profile/signature")).first().body.toStdString());
    // Compared as parsed JSON, so spacing is free but any additional key, such as a password,
    // fails.
    EXPECT_EQ(body, boost::json::parse(R"({"signature":"Cheers, Dee"})"));
    // The name was left alone, so the site's own profile is not touched and no password had to be
    // typed.
    EXPECT_TRUE(sent("PUT", QStringLiteral("/rest/api/2/myself")).isEmpty());
    EXPECT_EQ(storedUser().signature, QStringLiteral("Cheers, Dee"));
    scope->app->dialogs().submit();
}

TEST_F(SettingsProfileFlowTest, NothingChangedSaysSo)
{
    openProfile();
    tap(QStringLiteral("editProfileUpdate"));
    ASSERT_TRUE(waitUntil([&] { return dialogMessage() == QStringLiteral("No changes to update."); }));
    // A notice: OK alone, no Cancel.
    EXPECT_TRUE(scope->app->dialogs().cancelLabel().isEmpty());
    EXPECT_FALSE(scope->app->dialogs().submitLabel().isEmpty());
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());
    tap(QStringLiteral("editProfileBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
}

// On a phone the system's back leaves the profile as its arrow does: the shell back on Settings.
TEST_F(SettingsProfileFlowTest, TheSystemBackBringsTheShellBackOnSettings)
{
    openProfile();
    QQuickItem *page = shownItem(QStringLiteral("editProfile"));
    ASSERT_TRUE(page);
    auto *controller = page->findChild<EditProfileController *>();
    ASSERT_TRUE(controller);
    // The method is looked up by name at run time. The call returns false when none fits, so
    // renaming it fails here and not silently.
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "systemBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("page")), QStringLiteral("Settings"));
}

TEST_F(SettingsProfileFlowTest, ThePasswordPagesBackArrowLeadsBackToTheProfileUnchanged)
{
    openProfile();
    tap(QStringLiteral("changePasswordButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("currentPasswordInput")));
    // Measured with the password page open. The profile stood alone at 1, so with the page pushed
    // on it this is 2, and the wait below is for 1.
    const int depth = scope->app->navigator().depth();
    tap(QStringLiteral("changePasswordBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth - 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("profileNameInput")));
    EXPECT_FALSE(shownItem(QStringLiteral("currentPasswordInput")));
    EXPECT_TRUE(sent("PUT", QStringLiteral("/rest/api/2/myself/password")).isEmpty());
}

// Two rounds on one page. The first gives a wrong current password and must leave everything as it
// was, and the second gives the right one and must end the session. Checking the site's password
// after each round tells a real change from a mere message.
TEST_F(SettingsProfileFlowTest, AChangedPasswordSignsTheAccountOutAndOnlyTheNewOneSignsIn)
{
    openProfile();
    // Copied at the start because the site's login will report the new password once the change is
    // accepted.
    const QString old = site.login().password;
    tap(QStringLiteral("changePasswordButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("currentPasswordInput")));
    type(QStringLiteral("currentPasswordInput"), QStringLiteral("not-the-password"));
    type(QStringLiteral("newPasswordInput"), QStringLiteral("brand-new-1"));
    type(QStringLiteral("confirmPasswordInput"), QStringLiteral("brand-new-1"));
    tap(QStringLiteral("changePasswordUpdate"));
    // A question and a message use the same dialog, so being open is not enough to tell them
    // apart. Only the question has a label for Cancel, and submitting it is what starts the
    // change.
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen() && !scope->app->dialogs().cancelLabel().isEmpty(); }));
    scope->app->dialogs().submit();
    // Refused: said, and the account stays signed in, its device still registered for push.
    ASSERT_TRUE(waitUntil([&] { return dialogMessage().contains(QStringLiteral("Error")); }));
    EXPECT_TRUE(scope->app->dialogs().cancelLabel().isEmpty()) << "a message, not a question";
    EXPECT_TRUE(scope->app->session.currentUser.has_value());
    EXPECT_EQ(site.login().password, old);
    // Leaving push before the site had accepted the change would cost a still signed-in device its
    // notifications, so none may have been sent yet.
    EXPECT_TRUE(pushLogouts().isEmpty());
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());

    retypePasswords(old);
    tap(QStringLiteral("changePasswordUpdate"));
    // The question, with its Cancel button.
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen() && !scope->app->dialogs().cancelLabel().isEmpty(); }));
    scope->app->dialogs().submit();
    // On a failure the current screen and the dialog's text are printed, because several steps lie
    // between the answer and this screen and either shows where it stopped.
    ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput"))) << scope->app->navigator().currentName().toStdString()
                                                             << " dialog " << dialogMessage().toStdString();
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    EXPECT_EQ(site.login().password, QStringLiteral("brand-new-1"));
    EXPECT_FALSE(scope->app->session.currentUser.has_value());
    EXPECT_TRUE(secrets().entries().isEmpty());
    // The device left push after the site took the change, signed in with the new password.
    const QList<fake_jira::RecordedRequest> logouts = pushLogouts();
    ASSERT_EQ(logouts.size(), 1);
    const QList<fake_jira::RecordedRequest> all = site.requests();
    // Finds a request's place in the order of arrival by method, path and body, giving -1 when
    // there is none. Comparing two places then tells which request came first.
    const auto indexOf = [&all](const fake_jira::RecordedRequest &wanted) {
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all.at(i).method == wanted.method && all.at(i).path == wanted.path && all.at(i).body == wanted.body)
                return i;
        return qsizetype(-1);
    };
    // The last password request is the accepted one, so the logout has to follow it and not merely
    // the refused attempt.
    EXPECT_GT(indexOf(logouts.first()), indexOf(sent("PUT", QStringLiteral("/rest/api/2/myself/password")).last()));
    // Basic authentication is the Base64 form of the user name, a colon and the password. With the
    // new password in it, the header must have been rebuilt after the change and before this
    // request.
    EXPECT_EQ(logouts.first().header("authorization"),
              "Basic " + (site.login().username + QStringLiteral(":brand-new-1")).toUtf8().toBase64());
}

} // namespace

namespace {

TEST_F(SettingsTabFlowTest, GermanChosenOnItsPageRetitlesTheTabAndItsPagesAndArabicMirrorsThem)
{
    openSettings();
    // Gives an empty text while the row is not shown, for instance while another page covers the
    // tab, so the waits below can call it at any moment.
    const auto rowTitle = [&](const char *row) {
        QQuickItem *item = shownItem(QStringLiteral("settingsRow:") + QLatin1String(row));
        return item ? item->property("title").toString() : QString();
    };
    EXPECT_EQ(rowTitle("changeLanguage"), QStringLiteral("Change Language"));
    tapRow(QStringLiteral("changeLanguage"));
    ASSERT_TRUE(waitForItem(QStringLiteral("languagesList")));
    // The entries share one object name, so the right one is found by its text. The search goes
    // down through the child items at every depth and starts over on each poll until the list has
    // been filled.
    QQuickItem *german = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        std::function<void(QQuickItem *)> find = [&](QQuickItem *from) {
            for (QQuickItem *child : from->childItems()) {
                if (child->objectName() == QLatin1String("languageName") && child->property("text") == QStringLiteral("Deutsche"))
                    german = child;
                find(child);
            }
        };
        find(shownItem(QStringLiteral("languagesList")));
        return german != nullptr;
    }));
    tap(german);
    QObject *languages = shownItem(QStringLiteral("languages"))->findChild<QObject *>(QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    // The tap has to have reached the controller before Update is pressed, or the old language
    // would be applied again. German has id 3 here, and Arabic, chosen further down, has id 2.
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 3; }));
    tap(QStringLiteral("languagesUpdate"));

    // The tab and the pages beneath it read German.
    ASSERT_TRUE(waitUntil([&] { return rowTitle("changeLanguage") == QStringLiteral("Sprache ändern"); }))
        << rowTitle("changeLanguage").toStdString();
    EXPECT_EQ(rowTitle("signOut"), QStringLiteral("Abmelden"));
    EXPECT_EQ(rowTitle("darkMode"), QStringLiteral("Dunkelmodus"));
    tapRow(QStringLiteral("about"));
    ASSERT_TRUE(waitForItem(QStringLiteral("aboutTitle")));
    EXPECT_EQ(textOf(QStringLiteral("aboutTitle")), QStringLiteral("Über"));
    tap(QStringLiteral("aboutBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));

    // Arabic: the texts follow and the rows mirror, their chevrons on the left.
    QQuickItem *chevron = shownItem(QStringLiteral("settingsRow:about"))->findChild<QQuickItem *>(QStringLiteral("chevron"));
    ASSERT_TRUE(chevron);
    // The starting position, with the chevron in the right half. Without it, the check at the end
    // could not show that anything had been mirrored.
    EXPECT_GT(chevron->mapToScene(QPointF(0, 0)).x(), view->window()->width() / 2.0);
    tapRow(QStringLiteral("changeLanguage"));
    ASSERT_TRUE(waitForItem(QStringLiteral("languagesList")));
    // The languages page was closed in between, so the earlier pointer belongs to a page that has
    // gone and the controller is looked up anew.
    languages = shownItem(QStringLiteral("languages"))->findChild<QObject *>(QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    // Waits until the page has taken up the current language, so that loading it late cannot
    // overwrite the choice made next.
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 3; }));
    ASSERT_TRUE(QMetaObject::invokeMethod(languages, "select", Q_ARG(int, 2)));
    tap(QStringLiteral("languagesUpdate"));
    ASSERT_TRUE(waitUntil([&] { return rowTitle("changeLanguage") == QStringLiteral("تغيير اللغة"); }));
    EXPECT_TRUE(scope->app->texts().rightToLeft());
    // Changing the language builds the rows anew, so the chevron found before must not be used
    // again.
    chevron = shownItem(QStringLiteral("settingsRow:about"))->findChild<QQuickItem *>(QStringLiteral("chevron"));
    ASSERT_TRUE(chevron);
    // Awaited because the texts can change a moment before the mirrored layout has been applied.
    ASSERT_TRUE(waitUntil([&] { return chevron->mapToScene(QPointF(0, 0)).x() < view->window()->width() / 2.0; }));
}

TEST_F(SettingsTabFlowTest, WhatsNewOpensAsAPageWhoseSectionsCollapseAndWhoseNotesOpenTheirDetails)
{
    // Set before the tab opens, so the rows are built with the notes already there and no update
    // check is needed.
    loadReleaseNotes();
    openSettings();
    const QStringList rows = rowNames();
    ASSERT_TRUE(rows.contains(QStringLiteral("whatsNew")));
    // The row stands directly before the update check. That it exists is asserted first, since an
    // index of -1 plus 1 would otherwise point to the first row.
    EXPECT_EQ(rows.indexOf(QStringLiteral("whatsNew")) + 1, rows.indexOf(QStringLiteral("checkForUpdates")));
    tapRow(QStringLiteral("whatsNew"));
    ASSERT_TRUE(waitForItem(QStringLiteral("whatsNewSections")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("whatsNew"));
    // The document says 4.2.1+93. The part from the plus sign on is not shown, and "v." is put in
    // front.
    EXPECT_EQ(textOf(QStringLiteral("whatsNewVersion")), QStringLiteral("v.4.2.1"));
    EXPECT_EQ(textOf(QStringLiteral("whatsNewSectionTitle1")), QStringLiteral("Webinars"));

    // A header's tap collapses its section, a second one opens it again.
    ASSERT_TRUE(waitForItem(QStringLiteral("whatsNewNotes0")));
    tap(QStringLiteral("whatsNewSectionHeader0"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("whatsNewNotes0")); }));
    // Collapsing one section must leave its neighbour open.
    EXPECT_TRUE(shownItem(QStringLiteral("whatsNewNotes1")));
    tap(QStringLiteral("whatsNewSectionHeader0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("whatsNewNotes0")));

    // A card opens its note; its action goes to the desktop, the close button back.
    tap(QStringLiteral("noteCard1_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("noteDetails")));
    EXPECT_EQ(textOf(QStringLiteral("noteDetailsTitle")), QStringLiteral("Join us"));
    EXPECT_EQ(textOf(QStringLiteral("noteDetailsDescription")), QStringLiteral("Every Tuesday."));
    tap(QStringLiteral("noteAction"));
    ASSERT_TRUE(waitUntil([&] { return !urls->opened.isEmpty(); }));
    // The full list is compared, so the link must have been opened once and nothing else with it.
    EXPECT_EQ(urls->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/webinar"))});
    tap(QStringLiteral("noteClose"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("whatsNew"); }));

    // Back to the tab.
    tap(QStringLiteral("whatsNewBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
}

// The tab on a tablet inside the home shell, reached by the rail's Settings
// entry: each sub-screen a row opens stands in the pane beside the list.
class SettingsTabletFlowTest : public SettingsTabFlowTest
{
protected:
    // Set in the constructor because Google Test runs it before SetUp, so the size is known when
    // the app's window is made.
    SettingsTabletFlowTest() { windowSize = QSize(1280, 800); }

    // The wide layout has a rail in place of the bottom bar, and Settings is entry 3 there where
    // the bar has it at 4. The phone's opener would wait for a bar that does not come.
    void openSettingsOnTablet()
    {
        signIn();
        ASSERT_TRUE(waitForItem(QStringLiteral("homeRail")));
        tap(QStringLiteral("railItem3"));
        ASSERT_TRUE(waitForItem(QStringLiteral("settingsRows")));
    }

    /// The screen the pane shows, when it is on screen with a size of its own.
    QQuickItem *paneScreen() const
    {
        // A loader has no item until something is opened in it. A screen without a size counts as
        // absent too, so callers that wait for it can measure its position straight away.
        QQuickItem *loader = shownItem(QStringLiteral("settingsPaneLoader"));
        auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        return screen && screen->isVisible() && screen->width() > 0 && screen->height() > 0 ? screen : nullptr;
    }

    /// Whether the pane's divider shows: the settings screen's own, not another two-pane view's.
    bool dividerShown() const
    {
        // The search starts at the settings screen because the same object name may occur in other
        // two-pane views of the shell.
        QQuickItem *screen = shownItem(QStringLiteral("settingsScreen"));
        QQuickItem *shadow = screen ? findItem(screen, QStringLiteral("endPaneShadow")) : nullptr;
        return shadow && shadow->isVisible();
    }

    // The name is empty while the pane is, so one wait can cover both the loading of a screen and
    // the change from one to another.
    QString paneScreenName() const
    {
        QQuickItem *screen = paneScreen();
        return screen ? screen->objectName() : QString();
    }
};

TEST_F(SettingsTabletFlowTest, EachRowShowsItsScreenInThePaneBesideTheListAndItsBackEmptiesIt)
{
    loadReleaseNotes();
    openSettingsOnTablet();
    ASSERT_TRUE(adapter());
    EXPECT_TRUE(adapter()->tablet());
    // Nothing open yet: the pane is empty and has no divider.
    EXPECT_TRUE(shownItem(QStringLiteral("settingsPane")));
    EXPECT_FALSE(paneScreen());
    EXPECT_FALSE(dividerShown());

    struct Case {
        const char *row;    ///< the row tapped, or "" for the header's edit-profile button
        const char *screen; ///< the pane screen's own name
        const char *back;
    };
    const Case cases[] = {
        {"changeLanguage", "languages", "languagesBack"},
        {"appSettings", "appSettings", "appSettingsBack"},
        {"whatsNew", "whatsNew", "whatsNewBack"},
        {"about", "about", "aboutBack"},
        {"", "editProfile", "editProfileBack"},
    };
    QQuickItem *list = shownItem(QStringLiteral("settingsRows"));
    ASSERT_TRUE(list);
    // The list's right edge in scene coordinates, measured once while the pane is still empty. If
    // it lies at 400, each pane screen must begin at 400 or further right, which also rules out a
    // screen laid over the list.
    const qreal listEnd = list->mapToScene(QPointF(list->width(), 0)).x();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        if (*c.row)
            tapRow(QLatin1String(c.row));
        else
            tap(QStringLiteral("editProfileButton"));
        // The previous case ended with an empty pane, so a match here comes from this tap.
        ASSERT_TRUE(waitUntil([&] { return paneScreenName() == QLatin1String(c.screen); }));
        // Beside the list, in the shell: no page was pushed or replaced.
        EXPECT_GE(paneScreen()->mapToScene(QPointF(0, 0)).x(), listEnd);
        EXPECT_TRUE(paneScreen()->property("isTablet").toBool());
        EXPECT_TRUE(dividerShown());
        EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
        EXPECT_EQ(scope->app->navigator().depth(), 1);
        EXPECT_TRUE(shownItem(QStringLiteral("settingsRows")));

        tap(QLatin1String(c.back));
        // Waits for the pane to be empty before the next row is tapped, so each case starts from
        // the same state.
        ASSERT_TRUE(waitUntil([&] { return !paneScreen(); }));
        EXPECT_FALSE(dividerShown());
        EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
        // The profile's arrow brings the shell back on its Settings page in place of the pane.
        if (QLatin1String(c.screen) == QLatin1String("editProfile"))
            EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("page")),
                      QStringLiteral("Settings"));
    }
}

// On a tablet the profile's system back empties the pane and leaves the shell as it is.
TEST_F(SettingsTabletFlowTest, TheProfilesSystemBackEmptiesThePane)
{
    openSettingsOnTablet();
    // A copy, so it keeps the shell's arguments as they were even if the navigator's entries
    // change.
    const QVariantMap shell = scope->app->navigator().entries().constLast().arguments;
    tap(QStringLiteral("editProfileButton"));
    ASSERT_TRUE(waitUntil([&] { return paneScreenName() == QLatin1String("editProfile"); }));
    auto *controller = paneScreen()->findChild<EditProfileController *>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "systemBack"));
    ASSERT_TRUE(waitUntil([&] { return !paneScreen(); }));
    // On a phone the same call puts a new shell in place, opened on its Settings page. Equal
    // arguments show that this did not happen here.
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments, shell) << "the shell is not replaced";
    EXPECT_TRUE(shownItem(QStringLiteral("settingsRows")));
}

// The settings' update check against the maker's file host: a stand-in over
// HTTPS serving the update document as the host serves it.
class SettingsUpdateFlowTest : public SettingsTabFlowTest
{
protected:
    // The host, its certificate, its address and the app's version are all set before the base
    // SetUp starts the app, so they are in force from its first request. The address is exported
    // after the start because only a running server can tell it.
    void SetUp() override
    {
        ASSERT_TRUE(files.start());
        fake_jira::UpdateDocumentRoutes::install(files);
        // The app trusts the stand-in's authority as the system trusts the maker's host.
        QSslConfiguration trusted = savedTls;
        // Added to a copy, so the saved configuration stays as it was for TearDown to restore.
        trusted.addCaCertificate(fake_jira::TestCertificates::ca());
        QSslConfiguration::setDefaultConfiguration(trusted);
        qputenv("TRELLIQ_UPDATE_FILE_HOST", files.baseUrl().toString().toUtf8());
        // The app poses as the newest version in the document, so the check finds nothing to
        // install and reports that it is up to date.
        QCoreApplication::setApplicationVersion(fake_jira::UpdateDocumentRoutes::latestVersion());
        SettingsTabFlowTest::SetUp();
    }

    // The base goes first, so the app stops while its settings still hold. The TLS default, the
    // environment variable and the version belong to the whole process and would otherwise reach
    // later tests.
    void TearDown() override
    {
        SettingsTabFlowTest::TearDown();
        QSslConfiguration::setDefaultConfiguration(savedTls);
        qunsetenv("TRELLIQ_UPDATE_FILE_HOST");
        QCoreApplication::setApplicationVersion(savedVersion);
    }

    // Toasts are rows of a model, the last one being the newest: with three bars it is row 2. With
    // none the text is empty, and no index of -1 is formed.
    QString newestToast() const
    {
        ToastBars &bars = scope->app->toastBars();
        return bars.count() > 0 ? bars.data(bars.index(bars.count() - 1), ToastBars::MessageRole).toString() : QString();
    }

    // Static because it runs while the members are being initialised. The host asks for no login,
    // so a request without credentials succeeds and the test can check that the app sent none.
    static fake_jira::FakeJira::Options fileHostOptions()
    {
        fake_jira::FakeJira::Options options;
        options.https = true;
        options.seed = false;
        options.requireLogin = false;
        return options;
    }

    fake_jira::FakeJira files{fileHostOptions()};
    // Both saved values are taken as the fixture is constructed, before SetUp changes them.
    const QSslConfiguration savedTls = QSslConfiguration::defaultConfiguration();
    const QString savedVersion = QCoreApplication::applicationVersion();
};

TEST_F(SettingsUpdateFlowTest, TheUpdateRowReadsTheMakersDocumentAndTheWhatsNewRowShowsItsNotes)
{
    openSettings();
    // The row is absent at first, so its appearance after the check shows that the notes came from
    // the fetched document.
    EXPECT_FALSE(rowNames().contains(QStringLiteral("whatsNew")));
    tapRow(QStringLiteral("checkForUpdates"));
    ASSERT_TRUE(waitUntil([&] { return rowNames().contains(QStringLiteral("whatsNew")); }));
    const QList<fake_jira::RecordedRequest> fetched = files.requestsTo(fake_jira::UpdateDocumentRoutes::path());
    // One tap makes one request. A second could mean that the document is fetched again for the
    // notes.
    ASSERT_EQ(fetched.size(), 1);
    EXPECT_EQ(fetched.first().header("Accept"), "application/json");
    // The maker's host is not the account's site: no credential goes there.
    EXPECT_TRUE(fetched.first().header("Authorization").isEmpty());
    EXPECT_TRUE(fetched.first().header("Cookie").isEmpty());
    // The installed build is the newest one the document names.
    ASSERT_TRUE(waitUntil([&] { return newestToast() == QStringLiteral("The app is up to date!"); }));

    tapRow(QStringLiteral("whatsNew"));
    ASSERT_TRUE(waitForItem(QStringLiteral("whatsNewSections")));
    EXPECT_EQ(textOf(QStringLiteral("whatsNewVersion")), QStringLiteral("v.4.2.1"));
    EXPECT_EQ(textOf(QStringLiteral("whatsNewSectionTitle0")), QStringLiteral("New boards"));
    EXPECT_EQ(textOf(QStringLiteral("whatsNewSectionTitle1")), QStringLiteral("Webinars"));
    EXPECT_EQ(textOf(QStringLiteral("whatsNewSectionTitle2")), QStringLiteral("Fixes"));
    // The picture note's picture comes from the document's host, without credentials too.
    ASSERT_TRUE(waitUntil([&] { return !files.requestsTo(fake_jira::UpdateDocumentRoutes::picturePath()).isEmpty(); }));
    EXPECT_TRUE(files.requestsTo(fake_jira::UpdateDocumentRoutes::picturePath()).first().header("Authorization").isEmpty());
}

} // namespace
