#include "screens/qr_scanner/qr_scanner_controller.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/qr_scanner/qr_code_resolver.h"
#include "screens/qr_scanner/qr_scanner_screens.h"
#include "screens/qr_scanner/qr_scanner_services.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fault.h"
#include "support/qr_image.h"

#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::qrImage;

// A camera frame holding `image`, as a capture session hands it to the view's sink.
QVideoFrame cameraFrame(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::Format_BGRX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), pixels.constScanLine(y), size_t(pixels.bytesPerLine()));
    frame.unmap();
    return frame;
}

// The scanner opened over the home shell of a signed-in site: the seeded fake
// Jira, whose short links redirect to their issue pages.
class QrScannerControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        // A page anyone may read: an issue's page sends a visitor to the login instead.
        site.route("GET", QStringLiteral("/plain"),
                   [](const auto &, const auto &) { return fake_jira::FakeResponse::html("<html></html>"); },
                   fake_jira::FakeJira::Access::Anonymous);
        navigator.reset(QStringLiteral("home"));
    }

    QString siteUrl(const QString &path) const { return site.url(path).toString(); }

    // Opens the scanner, shows it `frames` in turn and completes with what it hands back.
    std::optional<QString> scan(const QList<QImage> &frames, QList<bool> *taken = nullptr, bool skipSiteCheck = false)
    {
        QCoro::Task<QString> opened = qr_scanner_screens::scan(navigator, skipSiteCheck);
        EXPECT_EQ(navigator.currentName(), qr_scanner_screens::scanner);
        QrScannerController controller(services, nullptr);
        controller.setProperty("skipSiteCheck", skipSiteCheck);
        for (const QImage &frame : frames) {
            const bool took = controller.offerFrame(frame);
            if (taken)
                *taken << took;
        }
        return await(std::move(opened));
    }

    // What the scanner asked the site.
    QList<fake_jira::RecordedRequest> asked() const { return site.requests(); }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    Navigator navigator{nullptr};
    QStringList siteHosts{QStringLiteral("127.0.0.1")};
    QrCodeResolver resolver{[this] { return siteHosts; }};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    // The account switches the scanner asked for: the code and its host.
    QList<QStringList> switches;
    QrScannerServices services{navigator,
                               resolver,
                               dialogs,
                               [](const QString &key, const QString &english) { return key + QLatin1Char(':') + english; },
                               [this] { return QStringList{siteUrl(QString())}; },
                               [this](const QString &code, const QString &host) {
                                   switches << QStringList{code, host};
                                   navigator.replace(QStringLiteral("accountList"), {{QStringLiteral("hostFilter"), host}});
                               }};
};

TEST_F(QrScannerControllerTest, AShortLinkOfTheSiteIsHandedOverAsItsFirstRedirectsTarget)
{
    EXPECT_EQ(scan({qrImage(siteUrl(QStringLiteral("/s/TRL-2")))}), std::optional(siteUrl(QStringLiteral("/browse/TRL-2"))));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the scanner has closed";
    // One request: the redirect is read, not followed, and nothing of the account goes with it.
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().constFirst().path, QStringLiteral("/s/TRL-2"));
    EXPECT_FALSE(asked().constFirst().carriesCredentials());
}

TEST_F(QrScannerControllerTest, APageOfTheSiteThatDoesNotRedirectIsHandedOverAsWritten)
{
    const QString code = siteUrl(QStringLiteral("/plain?focusedCommentId=10"));
    EXPECT_EQ(scan({qrImage(code)}), std::optional(code));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_FALSE(asked().constFirst().carriesCredentials());
}

// A code that names neither the site nor a permalink or a query is another
// site's: the scanner asks whether to switch account before handing anything over.
TEST_F(QrScannerControllerTest, AnotherSitesCodeOffersTheSwitchAndCancelClosesTheScanner)
{
    QCoro::Task<QString> opened = qr_scanner_screens::scan(navigator);
    QrScannerController controller(services, nullptr);
    ASSERT_TRUE(controller.offerFrame(qrImage(QStringLiteral("https://other.example.net/browse/TRL-2"))));
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("alert:Alert"));
    EXPECT_EQ(dialogs.message(),
              QStringLiteral("differentInstance:Different instance please try to login with the correct instance"));
    EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("cancel"));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("switchAccount"));
    EXPECT_EQ(navigator.currentName(), qr_scanner_screens::scanner) << "the scanner waits under the dialog";
    EXPECT_TRUE(controller.busy());
    dialogs.cancel();
    EXPECT_EQ(await(std::move(opened)), std::optional(QString())) << "nothing handed over";
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_TRUE(switches.isEmpty());
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(QrScannerControllerTest, TheSwitchOpensTheAccountsOfTheCodesHostInPlaceOfTheScanner)
{
    QCoro::Task<QString> opened = qr_scanner_screens::scan(navigator);
    QrScannerController controller(services, nullptr);
    const QString code = QStringLiteral("https://other.example.net/browse/TRL-2");
    ASSERT_TRUE(controller.offerFrame(qrImage(code)));
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.submit();
    EXPECT_EQ(await(std::move(opened)), std::optional(QString()));
    EXPECT_EQ(switches, (QList<QStringList>{{code, QStringLiteral("other.example.net")}}));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("accountList"));
    EXPECT_EQ(navigator.depth(), 2) << "in place of the scanner";
    EXPECT_TRUE(asked().isEmpty());
}

// Codes that hold a permalink, a query or the site's address belong to the
// site; an opener that skips the check takes any code. None is fetched unless
// it is an address on the site.
TEST_F(QrScannerControllerTest, CodesOfTheSiteOrOfAnyKindWithoutTheCheckAreHandedOverAsWritten)
{
    struct Case
    {
        QString code;
        bool skipSiteCheck;
    };
    const Case cases[] = {
        {QStringLiteral("jql=project = TRL"), false},
        {QStringLiteral("https://other.example.net/permalink/5"), false},
        {QStringLiteral("https://other.example.net/s/TRL-2"), true},
        {QStringLiteral("not a link at all"), true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(scan({qrImage(c.code)}, nullptr, c.skipSiteCheck), std::optional(c.code)) << c.code.toStdString();
        EXPECT_FALSE(dialogs.isOpen()) << c.code.toStdString();
    }
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(switches.isEmpty());
}

TEST_F(QrScannerControllerTest, OnlyTheFirstCodeIsReadAndFramesWithoutOneAreSkipped)
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QList<bool> taken;
    const QString first = siteUrl(QStringLiteral("/plain"));
    EXPECT_EQ(scan({blank, qrImage(first), qrImage(siteUrl(QStringLiteral("/s/TRL-3")))}, &taken), std::optional(first));
    EXPECT_EQ(taken, (QList<bool>{false, true, false}));
    EXPECT_EQ(asked().size(), 1) << "the second code was never resolved";
}

// The scanner left while the site resolves its code: the late answer closes
// nothing, least of all the page the person went back to.
TEST_F(QrScannerControllerTest, AScannerLeftWhileItsCodeIsResolvedClosesNothingWhenTheAnswerComes)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/s/TRL-2"), fake_jira::Fault::normal().heldBy(hold));
    QCoro::Task<QString> opened = qr_scanner_screens::scan(navigator);
    {
        QrScannerController controller(services, nullptr);
        ASSERT_TRUE(controller.offerFrame(qrImage(siteUrl(QStringLiteral("/s/TRL-2")))));
        ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
        navigator.pop();
    }
    EXPECT_EQ(await(std::move(opened)), std::optional(QString())) << "left without a link";
    hold->release();
    // A code resolved after the release is answered after the held one.
    EXPECT_EQ(await(resolver.resolve(siteUrl(QStringLiteral("/s/TRL-3")))),
              std::optional(siteUrl(QStringLiteral("/browse/TRL-3"))));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

// The camera view hands over its sink once; the same sink again changes nothing.
TEST_F(QrScannerControllerTest, TheViewsSinkIsTakenOnce)
{
    QrScannerController controller(services, nullptr);
    QVideoSink sink;
    QSignalSpy changed(&controller, &QrScannerController::videoSinkChanged);
    controller.setVideoSink(&sink);
    controller.setVideoSink(&sink);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(controller.videoSink(), &sink);
    controller.setVideoSink(nullptr);
    EXPECT_EQ(changed.size(), 2);
}

// The camera's frames reach the scanner through the view's sink: a code in one is read; a sink the
// view gave up for another one is no longer heard.
TEST_F(QrScannerControllerTest, TheFramesOfTheViewsSinkAreReadAndThoseOfASinkItGaveUpAreNot)
{
    QCoro::Task<QString> opened = qr_scanner_screens::scan(navigator);
    QrScannerController controller(services, nullptr);
    QVideoSink first;
    QVideoSink second;
    controller.setVideoSink(&first);
    controller.setVideoSink(&second);
    first.setVideoFrame(cameraFrame(qrImage(siteUrl(QStringLiteral("/s/TRL-3")))));
    EXPECT_FALSE(controller.busy()) << "the first sink is no longer the view's";
    second.setVideoFrame(cameraFrame(qrImage(siteUrl(QStringLiteral("/s/TRL-2")))));
    EXPECT_TRUE(controller.busy());
    EXPECT_EQ(await(std::move(opened)), std::optional(siteUrl(QStringLiteral("/browse/TRL-2"))));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().constFirst().path, QStringLiteral("/s/TRL-2"));
}

// The resolver keeps nothing of one answer for the next: a cookie the site sets and a name and
// password one code carried go with no later code.
TEST_F(QrScannerControllerTest, NoCookieOrCredentialsOfOneCodeGoWithTheNext)
{
    site.route("GET", QStringLiteral("/marked"),
               [](const auto &, const auto &) {
                   return fake_jira::FakeResponse::html("<html></html>").withHeader("Set-Cookie", "JSESSIONID=abc; Path=/");
               },
               fake_jira::FakeJira::Access::Anonymous);
    QUrl withLogin = site.url(QStringLiteral("/marked"));
    withLogin.setUserName(QStringLiteral("ann"));
    withLogin.setPassword(QStringLiteral("secret"));
    const QString login = withLogin.toString();
    EXPECT_EQ(await(resolver.resolve(login)), std::optional(login));
    const QString plain = siteUrl(QStringLiteral("/plain"));
    EXPECT_EQ(await(resolver.resolve(plain)), std::optional(plain));
    ASSERT_EQ(asked().size(), 2);
    EXPECT_FALSE(asked().at(1).carriesCredentials());
}

// The camera view is made where the device has a camera, and its flip offered only with a second one.
TEST_F(QrScannerControllerTest, TheCameraShowsWithOneCameraAndTheFlipWithTwo)
{
    QrScannerController controller(services, nullptr);
    QSignalSpy changed(&controller, &QrScannerController::camerasChanged);
    struct Case {
        int cameras;
        bool hasCamera;
        bool canFlip;
    };
    for (const Case &c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, true}}) {
        controller.setProperty("cameraCount", c.cameras);
        EXPECT_EQ(controller.hasCamera(), c.hasCamera) << c.cameras;
        EXPECT_EQ(controller.canFlip(), c.canFlip) << c.cameras;
    }
    EXPECT_EQ(changed.size(), 3) << "told once a change";
}

// The flip steps through the cameras and back to the first; one camera is never flipped, and a
// camera that went away leaves the first one shown.
TEST_F(QrScannerControllerTest, TheFlipStepsThroughTheCamerasAndBackToTheFirst)
{
    QrScannerController controller(services, nullptr);
    controller.setCameraCount(1);
    controller.flip();
    EXPECT_EQ(controller.cameraIndex(), 0) << "one camera";
    controller.setCameraCount(3);
    QList<int> shown;
    for (int flips = 0; flips < 4; ++flips) {
        controller.flip();
        shown << controller.cameraIndex();
    }
    EXPECT_EQ(shown, (QList<int>{1, 2, 0, 1}));
    controller.setCameraCount(2);
    EXPECT_EQ(controller.cameraIndex(), 1) << "still there";
    controller.setCameraCount(1);
    EXPECT_EQ(controller.cameraIndex(), 0) << "gone: the first";
}

// The torch button shows only for a camera with a torch, and turns it on and off; a camera
// without one leaves it off.
TEST_F(QrScannerControllerTest, TheTorchShowsForACameraWithOneAndTurnsOnAndOff)
{
    QrScannerController controller(services, nullptr);
    QSignalSpy changed(&controller, &QrScannerController::torchChanged);
    controller.setTorchSupported(true);
    EXPECT_FALSE(controller.showsTorch()) << "no camera";
    controller.toggleTorch();
    EXPECT_FALSE(controller.torchOn());
    controller.setCameraCount(1);
    controller.setTorchSupported(false);
    EXPECT_FALSE(controller.showsTorch()) << "a camera without a torch";
    controller.toggleTorch();
    EXPECT_FALSE(controller.torchOn());
    controller.setTorchSupported(true);
    ASSERT_TRUE(controller.showsTorch());
    changed.clear();
    controller.toggleTorch();
    EXPECT_TRUE(controller.torchOn());
    controller.toggleTorch();
    EXPECT_FALSE(controller.torchOn());
    EXPECT_EQ(changed.size(), 2);
    controller.toggleTorch();
    controller.setTorchSupported(false);
    EXPECT_FALSE(controller.torchOn()) << "the next camera has none";
}

} // namespace
