/*
 * Drives the app's main window offscreen and checks what a user would end up with: files on disk,
 * a mail draft and a shared picture. The fixture swaps the mail and share services for recording
 * ones held as members, so a test taps in the window and then reads the result from those members.
 * One test follows a screenshot from shake to editor to mail to closing, and the other takes a QR
 * code from navigation to sharing. Results arrive asynchronously, so steps wait on a condition
 * before they look.
 */
#include "qml/app_flow_test.h"

#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"
#include "app_util/support_mail.h"
#include "core/navigation/navigator.h"

#include "app_util/recording_mail_composer.h"
#include "support/await.h"
#include "support/recording_share_service.h"

#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// The shake screen in the real app offscreen: a shake opens the feedback page
// with a screenshot of the window, whose edit and mail a person taps through.
class ShakeFlowTest : public AppFlowTest
{
protected:
    void prepare() override
    {
        AppServices &app = *scope->app;
        // The text lookup returns its fallback, and the device, app and log path are fixed
        // strings, so none of these inputs vary with the machine or a language. The log file need
        // not exist, as the test compares only its path.
        mail = std::make_shared<SupportMail>(
            app.clock(), composer, app.navigator(), app.toasts(), app.dialogs(),
            [](const QString &, const QString &fallback) { return fallback; },
            DeviceDescription{QStringLiteral("linux"), QStringLiteral("12"), QStringLiteral("desktop")},
            SupportMail::App{QStringLiteral("Trelliq"), QStringLiteral("2.4.0"), QStringLiteral("support@trelliq.invalid"),
                             [] { return QStringLiteral("/data/Trelliq_logs.txt"); }, {}},
            SupportMail::Site{[] { return false; }, {}, {}});
        // Any earlier registration of a type is dropped before the new one goes in, so a lookup by
        // that type finds the recording service.
        scope->services.unregister<SupportMail>();
        scope->services.registerSingleton<SupportMail>(mail);
        scope->services.unregister<ShareService>();
        scope->services.registerSingleton<ShareService>(share);
    }

    /// Two strong samples more than half a second apart by the app's clock.
    void shake()
    {
        // The clock also moves on after the second sample, so a later call starts 510 ms after the
        // last sample of this one.
        for (int i = 0; i < 2; ++i) {
            mainApp->shakeDetector().addSample(40, 0, 0);
            scope->clock.setNowMs(scope->clock.nowMs() + 510);
        }
    }

    // Gives an empty string while the shake screen is not shown or has no controller, so callers
    // that wait for a new path must rule out the empty one too.
    QString screenshotPath() const
    {
        QQuickItem *screen = shownItem(QStringLiteral("shakeScreen"));
        QObject *controller = screen ? screen->findChild<QObject *>(QStringLiteral("shakeController")) : nullptr;
        return controller ? controller->property("screenshotPath").toString() : QString();
    }

    RecordingMailComposer composer;
    std::shared_ptr<SupportMail> mail;
    std::shared_ptr<RecordingShareService> share = std::make_shared<RecordingShareService>();
};

TEST_F(ShakeFlowTest, AShakeOpensFeedbackWhoseEditedScreenshotIsMailedAndRemovedOnClose)
{
    scope->clock.setNowMs(1797672615250);
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    // The window is attached before the shake because the capture is a picture of it.
    mainApp->attachWindow(view->window());
    shake();
    ASSERT_TRUE(waitForItem(QStringLiteral("shakeFeedbackBody")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("shakeFeedback"));
    const QString capture = screenshotPath();
    ASSERT_TRUE(QFile::exists(capture)) << capture.toStdString();
    // The window's size is in logical units and the capture's in pixels: 400 by 300 at a ratio of
    // 2 makes 800 by 600.
    EXPECT_EQ(QImage(capture).size(), view->window()->size() * view->window()->devicePixelRatio());

    // The editor over the capture: turned, then kept.
    tap(QStringLiteral("editScreenshot"));
    ASSERT_TRUE(waitForItem(QStringLiteral("rotateButton")));
    tap(QStringLiteral("rotateButton"));
    tap(QStringLiteral("doneButton"));
    // An empty path also differs from the capture, so without the second condition the wait could
    // end while the screen is not showing.
    ASSERT_TRUE(waitUntil([&] { return screenshotPath() != capture && !screenshotPath().isEmpty(); }));
    const QString edit = screenshotPath();
    EXPECT_EQ(QFileInfo(edit).fileName(), QStringLiteral("image0.jpg"));
    EXPECT_EQ(QFileInfo(edit).absolutePath(), QFileInfo(capture).absolutePath());
    const QImage edited(edit);
    ASSERT_FALSE(edited.isNull());
    // Turned a quarter: the capture's width is the edit's height.
    EXPECT_EQ(edited.height(), QImage(capture).width());

    tap(QStringLiteral("sendFeedback"));
    ASSERT_TRUE(waitUntil([&] { return composer.drafts.size() == 1; }));
    const MailDraft &draft = composer.drafts.first();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("support@trelliq.invalid")});
    EXPECT_TRUE(draft.subject.startsWith(QStringLiteral("Trelliq: Feedback-"))) << draft.subject.toStdString();
    // The size is asserted first because with a single attachment, first and last would be the
    // same entry and the checks below would mix up log and picture.
    ASSERT_EQ(draft.attachments.size(), 2);
    EXPECT_EQ(draft.attachments.first(), QStringLiteral("/data/Trelliq_logs.txt"));
    const QString attached = draft.attachments.last();
    EXPECT_NE(attached, edit);
    QFile copy(attached);
    QFile original(edit);
    // Both files must open: reading an unopened file gives no bytes, and two empty results would
    // compare equal.
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("shakeFeedback"));

    // Close: the edit goes, the capture and the mail's copy stay; a later shake opens it again.
    tap(QStringLiteral("shakeClose"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() != QStringLiteral("shakeFeedback"); }));
    EXPECT_FALSE(QFile::exists(edit));
    EXPECT_TRUE(QFile::exists(capture));
    EXPECT_TRUE(QFile::exists(attached));
    // The page's name does not report the flow's own open flag, so the test waits for that flag
    // before it shakes again.
    ASSERT_TRUE(waitUntil([&] { return !mainApp->feedbackFlow().isFeedbackOpen(); }));
    shake();
    ASSERT_TRUE(waitForItem(QStringLiteral("shakeFeedbackBody")));
    tap(QStringLiteral("shakeClose"));
    ASSERT_TRUE(waitUntil([&] { return !mainApp->feedbackFlow().isFeedbackOpen(); }));
}

TEST_F(ShakeFlowTest, AnIssuesQrCodeIsDrawnAndSharedAsAPicture)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    const QString link = site.baseUrl().toString() + QStringLiteral("/browse/DEMO-1");
    scope->app->navigator().push(QStringLiteral("qrCode"), {{QStringLiteral("link"), link}, {QStringLiteral("name"), QStringLiteral("DEMO-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("shakeQrBody")));
    EXPECT_FALSE(shownItem(QStringLiteral("shakeFeedbackBody")));
    EXPECT_FALSE(shownItem(QStringLiteral("shakeQrTooLong")));
    EXPECT_EQ(shownItem(QStringLiteral("shakeTitle"))->property("text").toString(), QStringLiteral("QR Code"));
    // Only the end is compared, which leaves the fixed words before the name free to change.
    EXPECT_TRUE(shownItem(QStringLiteral("shakeQrCaption"))->property("text").toString().endsWith(QStringLiteral("<b>DEMO-1</b>")));
    tap(QStringLiteral("shareQrCode"));
    ASSERT_TRUE(waitUntil([&] { return share->sharedFiles.size() == 1; }));
    // Loading the file as an image shows that it holds a decodable picture and not just some
    // bytes.
    EXPECT_FALSE(QImage(share->sharedFiles.first()).isNull());
    tap(QStringLiteral("shakeClose"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() != QStringLiteral("qrCode"); }));
    EXPECT_TRUE(QFile::exists(share->sharedFiles.first()));
}

} // namespace
