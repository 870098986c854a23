/*
 * Runs the test once for each size and colour mode, and each run walks the whole table of screens
 * with a fresh app scope, QML engine and window per screen. The theme is switched before the view
 * is loaded, the window and root are sized before they are shown, and a frame must have been
 * swapped before geometry or pixels are read. Positions are compared in scene coordinates, the
 * background by two corner pixels of the grabbed image. A failed ASSERT ends the run for that
 * mode, with the screens after it left unchecked, while a failed EXPECT lets the rest go on.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "qml/shot_checks.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The login screens at phone, tablet and desktop sizes, light and dark: each lays its
// form (or its picture) out centred, a form at most 600 wide, on a page of
// the theme's background, without QML warnings. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/<screen>_<mode>.png.
namespace {

struct LoginMode
{
    // Serves both as the suffix of the test's name and as part of the picture's file name, so it
    // must be unique and hold just letters, digits and underscores.
    const char *name;
    bool dark;
    QSize size;
};

struct LoginScreenCase
{
    const char *name;
    // Two entries may share one file: GenerateTokenScreen.qml is loaded once with siteUrl and once
    // with baseUrl.
    const char *url;
    /// The item that must be centred: the form's first field, or a screen's picture.
    const char *firstField;
    QVariantMap properties;
    /// The widest the item may be; 0: as wide as the page.
    int maxWidth = 600;
};

// Entries that leave out the last value keep the limit of 600; the welcome screen's 0 switches
// that check off.
const LoginScreenCase kLoginScreens[] = {
    {"login_url_screen", "qrc:/Trelliq/Login/qml/ValidateUrlScreen.qml", "urlField",
     {{QStringLiteral("showBackButton"), true}}},
    {"login_credentials_screen", "qrc:/Trelliq/Login/qml/CredentialsScreen.qml", "usernameField",
     {{QStringLiteral("siteUrl"), QStringLiteral("https://jira.example.com")},
      {QStringLiteral("username"), QStringLiteral("demo")}}},
    {"login_api_token_screen", "qrc:/Trelliq/Login/qml/GenerateTokenScreen.qml", "nameField",
     {{QStringLiteral("siteUrl"), QStringLiteral("https://team.atlassian.net")}}},
    {"login_personal_access_token_screen", "qrc:/Trelliq/Login/qml/GenerateTokenScreen.qml", "nameField",
     {{QStringLiteral("baseUrl"), QStringLiteral("https://jira.example.com")}}},
    {"login_greeting_screen", "qrc:/Trelliq/Login/qml/GreetingScreen.qml", "greetingChoice:dashboardSVG",
     {{QStringLiteral("displayName"), QStringLiteral("Ann Example")}}},
    {"login_switch_to_vantry_screen", "qrc:/Trelliq/Login/qml/SwitchToVantryScreen.qml", "vantryPicture", {}},
    {"welcome_screen", "qrc:/Trelliq/WelcomeScreen/qml/WelcomeScreen.qml", "welcomeIllustration",
     {{QStringLiteral("appName"), QStringLiteral("Trelliq")}}, 0},
};

class LoginScreensGallery : public testing::TestWithParam<LoginMode>
{
};

TEST_P(LoginScreensGallery, FormIsCentredAndAtMost600Wide)
{
    const LoginMode &mode = GetParam();
    for (const LoginScreenCase &screen : kLoginScreens) {
        // The test's own name tells only the mode, so the trace adds which screen failed.
        SCOPED_TRACE(screen.name);
        AppScope scope(QStringLiteral("Trelliq"));
        scope.theme().setDark(mode.dark);
        // The view is loaded only after the theme reports the wanted mode, so it starts out in
        // those colours.
        ASSERT_TRUE(testing_support::waitUntil([&] { return scope.theme().dark() == mode.dark; }));
        // Declared before the engine, whose connected lambda holds a reference to it, so the list
        // is destroyed after the engine.
        QStringList warnings;
        QQmlEngine engine;
        scope.attach(engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        LoadedView loaded(engine, QUrl(QString::fromLatin1(screen.url)), screen.properties);
        ASSERT_TRUE(loaded.error().isEmpty()) << loaded.error().toStdString();
        loaded.window()->resize(mode.size);
        // The root gets the size as well as the window, so the item is laid out for this mode when
        // it is first shown.
        qobject_cast<QQuickItem *>(loaded.root())->setSize(mode.size);
        // The spy must exist before show(), or the first frame could pass uncounted.
        QSignalSpy frames(loaded.window(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(loaded.show());
        ASSERT_TRUE(testing_support::waitUntil([&] { return !frames.isEmpty(); }));

        QQuickItem *field = findItem(loaded.window()->contentItem(), QLatin1String(screen.firstField));
        ASSERT_TRUE(field);
        // The field sits in nested items, so its own x says nothing about the page. In a 1280 wide
        // window a centred 600 wide field maps to 340 through 940, with its centre at 640.
        const QRectF box = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
        EXPECT_GT(box.width(), 0);
        if (screen.maxWidth > 0) {
            EXPECT_LE(box.width(), screen.maxWidth);
        }
        EXPECT_LE(box.right(), mode.size.width());
        // One pixel of slack covers odd widths: the middle of 375 is 187.5, which an item on whole
        // pixels may miss by a half.
        EXPECT_NEAR(box.center().x(), mode.size.width() / 2.0, 1.0);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

        // The page's own background, below the header, follows the theme.
        const QString file =
            QString::fromLatin1(screen.name) + QLatin1Char('_') + QLatin1String(mode.name) + QStringLiteral(".png");
        QImage image;
        testing_support::checkShot(*loaded.window(), file, mode.dark, {}, std::nullopt, testing_support::AllShotChecks,
                                   &image);
        ASSERT_FALSE(image.isNull());
        // The page fills the window: both bottom corners are the page's.
        for (const QPoint at : {QPoint(4, image.height() - 4), QPoint(image.width() - 4, image.height() - 4)}) {
            // The points are in image pixels, four in from the edges. Lightness runs from 0 to
            // 255, so below 128 counts as dark and must agree with the mode.
            const QColor corner = image.pixelColor(at);
            EXPECT_EQ(corner.lightness() < 128, mode.dark) << corner.name().toStdString() << " at " << at.x();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LoginScreensGallery,
                         testing::Values(LoginMode{"phone_light", false, {375, 812}},
                                         LoginMode{"phone_dark", true, {375, 812}},
                                         LoginMode{"tablet_light", false, {820, 1180}},
                                         LoginMode{"tablet_dark", true, {820, 1180}},
                                         LoginMode{"desktop_light", false, {1280, 800}},
                                         LoginMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
