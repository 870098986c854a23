/*
 * Draws the settings screens through the real Main.qml, once per window mode, and checks each
 * picture. The test walks a table of shots and builds a new AppScope, QML engine and window for
 * every shot that fits the mode. Theme, account and release notes are set before the QML loads, so
 * the first frame already has them. After the window shows, the test waits for the shot's ready
 * item, does the extra step the row asks for (a pane, a note, typed passwords) and hands the
 * window to checkShot.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include "qml/still_item.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "screens/updates/update_manager.h"

#include <boost/json.hpp>

#include "support/await.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The settings tab and the app settings page at phone, tablet and desktop
// sizes, light and dark, each through the shared shot checks. With
// TRELLIQ_SCREENSHOTS=DIR each shot is saved as DIR/<shot>_<mode>.png.
namespace {

using testing_support::waitUntil;

// One run of the whole shot table. The name becomes part of both the test's name and the picture's
// file name, so it must be unique and hold only letters, digits and underscores.
struct SettingsGalleryMode
{
    const char *name;
    bool dark;
    // Used for the navigator and the real window alike, and it decides whether pane shots are
    // taken.
    QSize size;
};

// One row of the shot table, filled by position: a new field belongs at the end with a default, or
// the existing rows shift. The strings must not be null, since an empty one is told by its first
// character.
struct SettingsShot
{
    const char *name;
    /// The root screen and what is shown in the tab's pane ("" for none).
    const char *screen;
    const char *pane;
    // False leaves the session without a user, which is how settings_error reaches its error.
    bool signedIn;
    /// The item that tells the shot is ready.
    const char *ready;
    /// Then opens the first note of this section ("" for none).
    const char *note = "";
    /// The signed-in account is on a Cloud site.
    bool cloud = false;
};

// Release notes of each section kind, a colour of the section's own, a long
// description and a video note; no pictures, which would come from the network.
void loadGalleryNotes(UpdateManager &updates)
{
    // Shots pick a section by its index from 0, so "1" is Webinars here; moving a section changes
    // what they open. The parser throws on malformed text, so a typo fails the test instead of
    // leaving the notes empty.
    updates.setReleaseNotes(ReleaseNotes::fromJson(boost::json::parse(R"({
      "version": "4.2.1+93", "url": "https://updates.example.com/notes/4.2.1",
      "sections": [
        {"title": "New features", "type": "newFeature", "notes": [
          {"title": "Boards you can drag", "description": "Move cards between the columns of a board with a finger, and the issue follows the column's status at once, without opening it first."},
          {"title": "A short tour", "description": "Two minutes through the new boards.", "recordUrl": "https://www.youtube.com/watch?v=dQw4w9WgXcQ"}]},
        {"title": "Webinars", "type": "announcement", "bgColor": "#cfe8ff", "notes": [
          {"title": "Join us on Tuesday", "description": "Questions answered live.", "action": {"url": "https://example.com/webinar", "text": "Sign up"}}]},
        {"title": "Fixes", "type": "bugFix", "notes": [{"title": "Sign-in on slow sites works again"}]}
      ]})")));
}

// Lives only in the session and is not written to the database. The caller sets isCloud afterwards
// from the shot.
User gallerySettingsUser()
{
    User user;
    user.userId = 1;
    user.baseUrl = QStringLiteral("https://jira.example.com");
    user.username = QStringLiteral("alex");
    user.displayName = QStringLiteral("Alex Doe");
    user.emailAddress = QStringLiteral("alex.doe@example.com");
    user.timeZone = QStringLiteral("Europe/Berlin");
    user.signature = QStringLiteral("Alex, support team");
    return user;
}

// Only carries the mode to the test. The app's state is built inside the loop, so shots of one
// mode don't inherit each other's screens or session.
class SettingsTabGallery : public testing::TestWithParam<SettingsGalleryMode>
{
};

// A failed ASSERT ends the test and with it the remaining shots of this mode; a QML warning is an
// EXPECT, so the loop goes on.
TEST_P(SettingsTabGallery, EveryShotDrawsInTheTheme)
{
    const SettingsGalleryMode &mode = GetParam();
    const SettingsShot shots[] = {
        {"settings", "settings", "", true, "settingsRows"},
        {"settings_languages", "settings", "languages", true, "languages"},
        {"settings_app_settings", "settings", "appSettings", true, "appSettings"},
        {"settings_error", "settings", "", false, "settingsError"},
        {"app_settings", "appSettings", "", true, "appSettings"},
        {"whats_new", "whatsNew", "", true, "whatsNewSections"},
        {"settings_whats_new", "settings", "whatsNew", true, "whatsNewSections"},
        {"note_details", "whatsNew", "", true, "whatsNewSections", "1"},
        {"note_details_video", "whatsNew", "", true, "whatsNewSections", "0"},
        // Data Center: the name, the address and the way to the password page; Cloud: none of them.
        {"edit_profile", "editProfile", "", true, "editProfile"},
        {"edit_profile_cloud", "editProfile", "", true, "editProfile", "", true},
        {"change_password", "changePassword", "", true, "changePassword"},
    };
    // The shorter side decides: 375x812 gives 375, a phone, while 820x1180 gives 820 and 1280x800
    // gives 800, so the desktop modes take the pane shots too.
    const bool tablet = qMin(mode.size.width(), mode.size.height()) > 600;
    for (const SettingsShot &shot : shots) {
        // A pane exists only beside the list of the tablet layout.
        if (*shot.pane && !tablet)
            continue;
        SCOPED_TRACE(shot.name);
        // Declared before the engine and the view, so it is destroyed after both.
        AppScope scope(QStringLiteral("Trelliq"));
        scope.theme().setDark(mode.dark);
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == mode.dark; }));
        if (shot.signedIn) {
            scope.app->session.currentUser = gallerySettingsUser();
            scope.app->session.currentUser->isCloud = shot.cloud;
        }
        loadGalleryNotes(*scope.services.get<UpdateManager>());
        QQmlEngine engine;
        scope.attach(engine);
        QStringList warnings;
        // Connected before Main.qml loads, so warnings raised while loading count as well.
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        scope.app->navigator().setWindowSize(mode.size);
        // These pages are told they are not in a pane, even in the tablet modes; the other root
        // screens get no arguments.
        const bool ownPage = QLatin1String(shot.screen) == QLatin1String("appSettings")
                             || QLatin1String(shot.screen) == QLatin1String("whatsNew")
                             || QLatin1String(shot.screen) == QLatin1String("editProfile");
        scope.app->navigator().reset(QLatin1String(shot.screen),
                                     ownPage ? QVariantMap{{QStringLiteral("isTablet"), false}} : QVariantMap{});
        LoadedView loaded(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        // Checked first, because the lines below use the window without a null check.
        ASSERT_TRUE(loaded.error().isEmpty()) << loaded.error().toStdString();
        loaded.window()->resize(mode.size);
        // The spy starts before the window shows, or the first frame could be missed.
        QSignalSpy frames(loaded.window(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(loaded.show());
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        if (*shot.pane) {
            SettingsBloc &bloc = scope.components->get<SettingsBloc>();
            // Opening the tab empties its pane, so a pane set before the refresh is done would be
            // lost.
            ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<RefreshSettingsDone>(bloc.state()); }));
            bloc.add(settings::SetSecondPane{SettingsPane{QLatin1String(shot.pane), {{QStringLiteral("isTablet"), true}}}});
        }
        ASSERT_TRUE(waitUntil([&] {
            // Looked up again at each poll, as the item may not exist yet.
            QQuickItem *ready = findItem(loaded.window()->contentItem(), QLatin1String(shot.ready));
            return ready && ready->isVisible();
        }));
        if (QLatin1String(shot.ready) == QLatin1String("appSettings")) {
            QObject *controller = findItem(loaded.window()->contentItem(), QStringLiteral("appSettings"))
                                      ->findChild<QObject *>(QStringLiteral("appSettingsController"));
            ASSERT_TRUE(controller);
            // The page item can be there before its preferences are read; without this wait the
            // boxes could be drawn with values that are not the stored ones.
            ASSERT_TRUE(waitUntil([&] { return controller->property("loaded").toBool(); }));
        }
        if (*shot.note) {
            QObject *page = findItem(loaded.window()->contentItem(), QStringLiteral("whatsNew"))
                                ->findChild<QObject *>(QStringLiteral("whatsNewController"));
            ASSERT_TRUE(page);
            // The method is found by name at run time and the call's result is not looked at; if
            // it did not run, the wait for the title below fails.
            QMetaObject::invokeMethod(page, "openNote", Q_ARG(int, QByteArray(shot.note).toInt()), Q_ARG(int, 0));
            // Shown, and its dialog's or page's entrance over.
            testing_support::StillItem still;
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem *details = findItem(loaded.window()->contentItem(), QStringLiteral("noteDetailsTitle"));
                return details && details->isVisible() && still.still(details);
            }));
        }
        if (QLatin1String(shot.screen) == QLatin1String("changePassword")) {
            // Typed passwords show as dots until the eye beside one shows its text.
            QQuickItem *content = loaded.window()->contentItem();
            for (const char *input : {"currentPasswordInput", "newPasswordInput"})
                findItem(content, QLatin1String(input))->setProperty("text", QStringLiteral("hunter22"));
            QQuickItem *eye = findItem(content, QStringLiteral("newPasswordEye"));
            // Only this eye is clicked, so the current password keeps its dots in the same shot.
            QMetaObject::invokeMethod(eye, "clicked");
            ASSERT_FALSE(findItem(content, QStringLiteral("newPassword"))->property("hidden").toBool());
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        // For example settings_languages_tablet_dark.png.
        const QString file = QLatin1String(shot.name) + QLatin1Char('_') + QLatin1String(mode.name) + QStringLiteral(".png");
        testing_support::checkShot(*loaded.window(), file, mode.dark, warnings, std::nullopt);
    }
}

// The last argument names the runs after the mode, as in
// Modes/SettingsTabGallery.EveryShotDrawsInTheTheme/phone_light, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Modes, SettingsTabGallery,
                         testing::Values(SettingsGalleryMode{"phone_light", false, {375, 812}},
                                         SettingsGalleryMode{"phone_dark", true, {375, 812}},
                                         SettingsGalleryMode{"tablet_light", false, {820, 1180}},
                                         SettingsGalleryMode{"tablet_dark", true, {820, 1180}},
                                         SettingsGalleryMode{"desktop_light", false, {1280, 800}},
                                         SettingsGalleryMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
