/*
 * Renders the feedback page and the QR page in the app's real main window and hands each picture
 * to the shared shot checks. Every parameter is one size and theme, and the test runs both pages
 * for it, each in a fresh app scope and engine so that no theme or navigation state carries over.
 * The start page is set before the QML is loaded, and the picture is taken only after a frame was
 * swapped and the page's key item is ready.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"

#include "support/await.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The shake screen's feedback and QR modes at phone, tablet and desktop
// sizes, light and dark, each through the shared shot checks.
namespace {

using testing_support::waitUntil;

// The name ends up both in the picture's file name and in the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct ShakeGalleryMode
{
    const char *name;
    bool dark;
    QSize size;
};

class ShakeScreenGallery : public testing::TestWithParam<ShakeGalleryMode>
{
};

TEST_P(ShakeScreenGallery, BothModesDrawInTheTheme)
{
    // The folder is removed when the test ends, so it has to outlive the loop below, whose
    // feedback page loads the screenshot from it.
    const ShakeGalleryMode &mode = GetParam();
    QTemporaryDir folder;
    // A screenshot as a shake would take it: a page of the app's size.
    const QString screenshot = folder.filePath(QStringLiteral("screenshot_file7.png"));
    QImage page(375, 812, QImage::Format_RGB32);
    page.fill(QColor(245, 247, 250));
    QPainter painter(&page);
    painter.fillRect(0, 0, 375, 90, QColor(0, 82, 204));
    // Eight rows 80 apart: the last starts at 120 + 7 * 80 = 680 and ends at 740, within the
    // page's 812.
    for (int row = 0; row < 8; ++row)
        painter.fillRect(16, 120 + row * 80, 343, 60, QColor(225, 230, 238));
    painter.end();
    ASSERT_TRUE(page.save(screenshot));

    // One page to draw: the route to open with its arguments, the first part of the file name, and
    // the object name of the item that tells when the page can be shot.
    struct Shot
    {
        const char *name;
        const char *screen;
        QVariantMap arguments;
        const char *ready;
    };
    const Shot shots[] = {
        {"shake_feedback", "shakeFeedback", {{QStringLiteral("screenshotPath"), screenshot}}, "shakeScreenshot"},
        {"shake_qr", "qrCode",
         {{QStringLiteral("link"), QStringLiteral("https://jira.example.com/browse/DEMO-42")},
          {QStringLiteral("name"), QStringLiteral("DEMO-42")}},
         "shakeQrCode"},
    };
    for (const Shot &shot : shots) {
        SCOPED_TRACE(shot.name);
        AppScope scope(QStringLiteral("Trelliq"));
        scope.theme().setDark(mode.dark);
        // The QML is loaded only once the theme reports the wanted mode, so the first frame is not
        // drawn in the other one.
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == mode.dark; }));
        QQmlEngine engine;
        scope.attach(engine);
        QStringList warnings;
        // Connected before the QML is loaded, so warnings raised while loading are collected too.
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        scope.app->navigator().setWindowSize(mode.size);
        scope.app->navigator().reset(QLatin1String(shot.screen), shot.arguments);
        LoadedView loaded(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(loaded.error().isEmpty()) << loaded.error().toStdString();
        loaded.window()->resize(mode.size);
        // The spy exists before the window is shown, so the first frame cannot be missed.
        QSignalSpy frames(loaded.window(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(loaded.show());
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        // A visible item is enough for the QR page, while the screenshot item must also report
        // status 1.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *ready = findItem(loaded.window()->contentItem(), QLatin1String(shot.ready));
            // The screenshot is read off the UI thread: shot once it is drawn.
            return ready && ready->isVisible()
                   && (QLatin1String(shot.ready) != QLatin1String("shakeScreenshot") || ready->property("status").toInt() == 1);
        }));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        // For example, shake_feedback_phone_light.png.
        const QString file = QLatin1String(shot.name) + QLatin1Char('_') + QLatin1String(mode.name) + QStringLiteral(".png");
        testing_support::checkShot(*loaded.window(), file, mode.dark, warnings, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ShakeScreenGallery,
                         testing::Values(ShakeGalleryMode{"phone_light", false, {375, 812}},
                                         ShakeGalleryMode{"phone_dark", true, {375, 812}},
                                         ShakeGalleryMode{"tablet_light", false, {820, 1180}},
                                         ShakeGalleryMode{"tablet_dark", true, {820, 1180}},
                                         ShakeGalleryMode{"desktop_light", false, {1280, 800}},
                                         ShakeGalleryMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
