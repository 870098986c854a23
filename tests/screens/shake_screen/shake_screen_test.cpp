/*
 * Checks the QR encoder and painter, the file naming and the screen's controller without loading
 * the app's QML. Drawn codes are judged by reading them back to the same text, and written files
 * by their names and bytes in a temporary folder. The controller gets its surroundings as a bundle
 * of functions, which the fixture fills with a real navigator, a manual clock and recorders. A
 * small coroutine plays the image editor, so a test decides when and how an edit is answered by
 * popping the editor's page.
 */
#include "core/navigation/navigator.h"
#include "screens/qr_scanner/qr_code_reader.h"
#include "screens/shake_screen/qr_code/qr_code_image.h"
#include "screens/shake_screen/qr_code/qr_code_item.h"
#include "screens/shake_screen/shake_screen_controller.h"
#include "screens/shake_screen/shake_screen_files.h"
#include "screens/shake_screen/shake_screen_services.h"

#include "support/await.h"
#include "support/manual_clock.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The shake screen's code, files and controller, over a real navigator, a
// real folder and zxing-cpp reading back what was drawn.
namespace {

using testing_support::waitUntil;

// 19 December 2026, 09:30:15.250 UTC.
constexpr qint64 kNowMs = 1797672615250;

// Rendered codes are transparent between their modules, so they are laid over white to give the
// reader the light ground it needs. The ground is filled first because a new QImage holds
// undefined pixels.
QImage onWhite(const QImage &picture)
{
    QImage ground(picture.size(), QImage::Format_RGB32);
    ground.fill(Qt::white);
    QPainter painter(&ground);
    painter.drawImage(0, 0, picture);
    return ground;
}

// The fixed start has 41 characters: shorter lengths cut it, so 1 gives just "h", and longer ones
// are filled with letters chosen by position. The same length therefore gives the same link, and
// as it is all ASCII, its length is also its size in bytes.
QString linkOfLength(int length)
{
    QString link = QStringLiteral("https://jira.example.com/browse/DEMO-1?q=");
    while (link.size() < length)
        link += QLatin1Char('a' + char(link.size() % 26));
    return link.left(length);
}

class QrCodeLengths : public testing::TestWithParam<int>
{
};

TEST_P(QrCodeLengths, ALinkUpToTheLevelHLimitIsDrawnAndReadBack)
{
    const QString link = linkOfLength(GetParam());
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(link);
    ASSERT_TRUE(matrix);
    // Version 1 is 21 modules wide and version 40 is 177.
    EXPECT_EQ(matrix->width(), 17 + 4 * matrix->version());
    // Four pixels a module and the quiet zone, so that the reader sees every module.
    const int side = 4 * matrix->width();
    // The margin of 16 pixels is four modules of four pixels. At version 40 the code is 4 * 177 =
    // 708 pixels wide and the picture 740.
    const QImage code = qr_code_image::render(*matrix, side, QColor(0, 82, 204), qr_code_image::centerPicture(), 16);
    EXPECT_EQ(code.size(), QSize(side + 32, side + 32));
    // Nothing is painted behind the modules.
    EXPECT_EQ(code.pixelColor(2, 2).alpha(), 0);
    // The centre picture hides some modules, so this also shows that the error correction makes up
    // for them at each tested length.
    EXPECT_EQ(QrCodeReader::firstCode(onWhite(code)), std::optional<QString>(link));
}

// The range runs from a single letter to 1273 bytes, the most a version 40 code holds at level H.
INSTANTIATE_TEST_SUITE_P(Links, QrCodeLengths, testing::Values(1, 40, 200, 700, 1273));

TEST(QrCode, TheVersionGrowsWithTheLinkAndEndsAtTheLevelHLimit)
{
    int last = 0;
    // The lengths lie far enough apart for each to need a larger version than the one before,
    // which the strict comparison relies on.
    for (int length : {10, 100, 400, 1000, 1273}) {
        const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(linkOfLength(length));
        ASSERT_TRUE(matrix) << length;
        EXPECT_GT(matrix->version(), last) << length;
        last = matrix->version();
    }
    EXPECT_EQ(last, 40);
    // One byte over the limit, and also an empty text, give no matrix at all instead of a cut or
    // blank code.
    EXPECT_FALSE(QrCodeMatrix::encode(linkOfLength(1274)));
    EXPECT_FALSE(QrCodeMatrix::encode(QString()));
    // The limit is in bytes: a link of 637 two-byte letters is 1274 of them.
    EXPECT_FALSE(QrCodeMatrix::encode(QString(637, QChar(0x00e9))));
    const QString accented = QStringLiteral("https://jira.example.com/browse/DEMO-1?name=Zoë Ünal");
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(accented);
    ASSERT_TRUE(matrix);
    // The null image stands for no centre picture, so this read tests only how the accented
    // letters are encoded.
    const QImage code = qr_code_image::render(*matrix, 4 * matrix->width(), Qt::black, QImage(), 16);
    EXPECT_EQ(QrCodeReader::firstCode(onWhite(code)), std::optional<QString>(accented));
}

TEST(QrCode, TheCentrePictureIsTheIconInAWhiteFrameOfForty)
{
    const QImage icon(QStringLiteral(":/Trelliq/SplashScreen/assets/app_icon/icon.png"));
    ASSERT_FALSE(icon.isNull());
    const QImage center = qr_code_image::centerPicture();
    EXPECT_EQ(center.size(), icon.size() + QSize(80, 80));
    // The point (39, 39) is the last of the frame before the icon starts at 40; the others lie on
    // the outer edges.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 39), QPoint(center.width() - 1, 20), QPoint(20, center.height() - 1)})
        EXPECT_EQ(center.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
}

// The screen's code is drawn in the colour it is given (the theme's), the modules of a read code.
TEST(QrCode, TheItemDrawsItsCodeInTheColourItIsGiven)
{
    const QString link = QStringLiteral("https://jira.example.com/browse/DEMO-1");
    const QColor colour(0x1d, 0x4e, 0x89);
    QrCodeItem item;
    item.setSize(QSizeF(400, 400));
    item.setText(link);
    item.setColor(colour);
    // Painting straight into an image needs no window, and the transparent start leaves only what
    // the item itself draws.
    QImage drawn(400, 400, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    item.paint(&painter);
    painter.end();
    // Every fourth pixel in both directions gives 100 * 100 samples. They must match the colour
    // exactly, so a blended pixel does not count.
    int inColour = 0;
    for (int y = 0; y < drawn.height(); y += 4)
        for (int x = 0; x < drawn.width(); x += 4)
            inColour += drawn.pixelColor(x, y) == colour ? 1 : 0;
    EXPECT_GT(inColour, 100);
    EXPECT_EQ(QrCodeReader::firstCode(onWhite(drawn)), std::optional(link));
}

// A shown code drawn again for a new link: the window shows the new code.
TEST(QrCode, AShownItemDrawsItsNewLinkAgain)
{
    QQuickWindow window;
    window.resize(400, 400);
    // Declared after the window and so destroyed before it; otherwise the window's content item
    // would delete a child that lives on the stack.
    QrCodeItem item(window.contentItem());
    item.setSize(QSizeF(400, 400));
    item.setColor(Qt::black);
    window.show();
    for (const QString &link : {QStringLiteral("https://jira.example.com/browse/DEMO-1"),
                               QStringLiteral("https://jira.example.com/browse/DEMO-22")}) {
        item.setText(link);
        // The second round is the one that matters: if the item did not repaint for its new text,
        // the grab would still read as the first link.
        EXPECT_EQ(QrCodeReader::firstCode(onWhite(window.grabWindow())), std::optional(link));
    }
}

// The centre picture covers the middle fifth of the code, and the code around it stays.
TEST(QrCode, TheCentrePictureCoversTheMiddleFifthOfTheCode)
{
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(QStringLiteral("https://jira.example.com/browse/DEMO-1"));
    ASSERT_TRUE(matrix);
    QImage center(50, 50, QImage::Format_ARGB32);
    center.fill(Qt::red);
    // A fifth of 500 is 100, so the 50 pixel picture is scaled up to cover 200 to 300 in both
    // directions. The points below lie just inside and just outside that square, and red cannot be
    // confused with the black modules or the clear ground.
    const QImage drawn = qr_code_image::render(*matrix, 500, Qt::black, center);
    for (const QPoint inside : {QPoint(250, 250), QPoint(202, 202), QPoint(297, 297)})
        EXPECT_EQ(drawn.pixelColor(inside), QColor(Qt::red)) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(195, 250), QPoint(250, 305)})
        EXPECT_NE(drawn.pixelColor(outside), QColor(Qt::red)) << outside.x() << "," << outside.y();
}

// Gives each test its own temporary folder, which is removed with the fixture. The controller
// tests build on it and use the folder as their cache folder.
class ShakeFiles : public testing::Test
{
protected:
    QString at(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // A file that does not open reads as empty, so a comparison with expected content fails
    // instead of passing unnoticed.
    QByteArray contentOf(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(ShakeFiles, EditsTakeTheFirstFreeNumberAndNeverWriteOverAFile)
{
    EXPECT_EQ(shake_screen_files::writeEdit(folder.path(), "first"), at(QStringLiteral("image0.jpg")));
    EXPECT_EQ(shake_screen_files::writeEdit(folder.path(), "second"), at(QStringLiteral("image1.jpg")));
    // Removing image0 leaves a gap below image1. The third edit fills that gap, which shows that
    // the number is searched from zero and not counted on from the last one.
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("image0.jpg"))));
    EXPECT_EQ(shake_screen_files::writeEdit(folder.path(), "third"), at(QStringLiteral("image0.jpg")));
    EXPECT_EQ(contentOf(at(QStringLiteral("image1.jpg"))), QByteArray("second"));
    EXPECT_EQ(contentOf(at(QStringLiteral("image0.jpg"))), QByteArray("third"));
    // A folder that cannot be made gives no file.
    QFile blocker(at(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file named blocker stands where the parent folder would have to be, so the folder
    // inside it cannot be created.
    EXPECT_TRUE(shake_screen_files::writeEdit(at(QStringLiteral("blocker/inside")), "x").isEmpty());
    EXPECT_TRUE(shake_screen_files::writeEdit(QString(), "x").isEmpty());
}

TEST_F(ShakeFiles, ASharedCodeIsNamedByTheLocalTimeAndASecondOneBesideIt)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(kNowMs);
    // The expected name goes through the same conversion to local time, so the test holds in any
    // time zone.
    const QString stamp = time.toLocalTime().toString(Qt::ISODateWithMs);
    EXPECT_EQ(shake_screen_files::writeSharedCode(folder.path(), time, "one"),
              at(QStringLiteral("screenshot") + stamp + QStringLiteral(".png")));
    // The same millisecond gives the same name, so the second file gets "-1" before its extension
    // and the first keeps its content.
    EXPECT_EQ(shake_screen_files::writeSharedCode(folder.path(), time, "two"),
              at(QStringLiteral("screenshot") + stamp + QStringLiteral("-1.png")));
    EXPECT_EQ(contentOf(at(QStringLiteral("screenshot") + stamp + QStringLiteral(".png"))), QByteArray("one"));
}

// The editor: a page on the navigator that answers with the bytes it was given
// and "+edit", or nothing when it is left without an answer.
QCoro::Task<std::optional<QByteArray>> navigatorEditor(Navigator *navigator, QList<QByteArray> *given, int *answered,
                                                       QByteArray bytes)
{
    // The bytes are recorded before the coroutine suspends. They were passed by value and so live
    // in its frame, which keeps them valid for the edit built after the answer arrives.
    given->append(bytes);
    const QVariant answer = co_await navigator->pushForResult(QStringLiteral("imageEditor"));
    ++*answered;
    // An empty picture is a present value without bytes, whereas leaving the editor gives no
    // value; the controller has to cope with both.
    if (answer.toString() == QLatin1String("empty"))
        co_return QByteArray();
    if (answer.toString() != QLatin1String("done"))
        co_return std::nullopt;
    co_return bytes + "+edit";
}

QCoro::Task<> recordMail(QStringList *sent, QString screenshot)
{
    // The path is recorded and the task finishes without suspending.
    sent->append(screenshot);
    co_return;
}

// Sets up a feedback page above a home page, so closing has a page to return to. The capture holds
// plain text instead of a picture, which works because the controller passes the bytes on without
// decoding them and lets a test follow each edit by its "+edit" suffix.
class ShakeScreenControllerTest : public ShakeFiles
{
protected:
    ShakeScreenControllerTest()
    {
        navigator.reset(QStringLiteral("home"));
        navigator.push(QStringLiteral("shakeFeedback"));
        capture = at(QStringLiteral("screenshot_file42.png"));
        QFile file(capture);
        file.open(QIODevice::WriteOnly);
        file.write("capture");
    }

    /// Opens the editor and answers it.
    void edit(ShakeScreenController &screen, const char *answer)
    {
        // The steps depend on each other: the editor's page must be on top before it is popped,
        // because the pop carries the answer to whoever waits for that page. The last wait lets
        // the controller finish with the answer, so callers can check path and files at once.
        screen.editScreenshot();
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QLatin1String("imageEditor"); }));
        EXPECT_TRUE(screen.busy());
        navigator.pop(QString::fromLatin1(answer));
        ASSERT_TRUE(waitUntil([&] { return !screen.busy() && screen.runningCount() == 0; }));
    }

    Navigator navigator{nullptr};
    ManualClock clock{kNowMs};
    QList<QByteArray> edited;
    /// Answers the editor gave; what follows an answer runs within it.
    int editorAnswers = 0;
    QStringList mailed;
    QStringList shared;
    bool rightToLeft = false;
    QString capture;
    // Declared after the members it refers to. The functions read the fixture when they are
    // called, so a test can still change a value such as rightToLeft after the fixture is built.
    ShakeScreenServices services{
        navigator,
        clock,
        [](const QString &key, const QString &fallback) {
            // Only the caption's key has a translation, and its trailing blank separates it from
            // the name. Other texts use their fallback, which is why the titles are in English.
            return key == QLatin1String("scanQRCodeToView") ? QStringLiteral("Zum Ansehen scannen ") : fallback;
        },
        [this] { return rightToLeft; },
        [this] { return folder.path(); },
        [this](QByteArray bytes) { return navigatorEditor(&navigator, &edited, &editorAnswers, std::move(bytes)); },
        [this](QString screenshot) { return recordMail(&mailed, std::move(screenshot)); },
        [this](const QString &path) { shared << path; },
        [] { return QColor(0, 82, 204); }};
};

TEST_F(ShakeScreenControllerTest, TwoEditsInARowStartEachFromTheLastAndCloseDeletesOnlyTheEdit)
{
    ShakeScreenController screen(services);
    screen.setScreenshotPath(capture);
    EXPECT_TRUE(screen.feedbackMode());
    EXPECT_EQ(screen.title(), QStringLiteral("Send Feedback"));

    edit(screen, "done");
    EXPECT_EQ(edited, QList<QByteArray>{"capture"});
    EXPECT_EQ(screen.screenshotPath(), at(QStringLiteral("image0.jpg")));
    EXPECT_EQ(screen.screenshotSource(), QUrl::fromLocalFile(at(QStringLiteral("image0.jpg"))));
    // The second edit starts from the file the first one wrote. That file still holds the number 0
    // at this point, so the new one becomes image1.
    edit(screen, "done");
    EXPECT_EQ(edited.last(), QByteArray("capture+edit"));
    EXPECT_EQ(screen.screenshotPath(), at(QStringLiteral("image1.jpg")));
    EXPECT_EQ(contentOf(at(QStringLiteral("image1.jpg"))), QByteArray("capture+edit+edit"));

    // Left without an edit, or with an empty picture: nothing changes.
    for (const char *answer : {"", "empty"}) {
        SCOPED_TRACE(answer);
        edit(screen, answer);
        EXPECT_EQ(screen.screenshotPath(), at(QStringLiteral("image1.jpg")));
        EXPECT_FALSE(QFile::exists(at(QStringLiteral("image2.jpg"))));
    }

    // Closing deletes the file that the path names at that moment, here image1, and leaves the
    // capture it came from.
    screen.close();
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("image1.jpg"))));
    EXPECT_TRUE(QFile::exists(capture));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_F(ShakeScreenControllerTest, ClosingWithoutAnEditDeletesTheCapture)
{
    ShakeScreenController screen(services);
    screen.setScreenshotPath(capture);
    screen.close();
    // With no edit made, the path still names the capture, so this time the capture is the file
    // that goes.
    EXPECT_FALSE(QFile::exists(capture));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_F(ShakeScreenControllerTest, FeedbackMailsACopySoThatClosingRemovesNothingTheMailStillReads)
{
    ShakeScreenController screen(services);
    screen.setScreenshotPath(capture);
    // Two sends without a wait between them must not share a file: each gets its own copy of the
    // capture in the cache folder.
    screen.sendFeedback();
    screen.sendFeedback();
    ASSERT_TRUE(waitUntil([&] { return screen.runningCount() == 0; }));
    ASSERT_EQ(mailed.size(), 2);
    for (const QString &copy : mailed) {
        EXPECT_NE(copy, capture);
        EXPECT_TRUE(copy.startsWith(folder.path() + QLatin1Char('/')));
        EXPECT_EQ(contentOf(copy), QByteArray("capture"));
    }
    EXPECT_NE(mailed.at(0), mailed.at(1));
    // The screen stays open.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("shakeFeedback"));
    screen.close();
    EXPECT_TRUE(QFile::exists(mailed.at(0)));
    EXPECT_TRUE(QFile::exists(mailed.at(1)));
}

TEST_F(ShakeScreenControllerTest, AnEditThatEndsAfterTheScreenWentLeavesNoFile)
{
    // Held by pointer so that the test can destroy the controller while its editor is still open.
    auto screen = std::make_unique<ShakeScreenController>(services);
    screen->setScreenshotPath(capture);
    screen->editScreenshot();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QLatin1String("imageEditor"); }));
    screen.reset();
    // The answer is "done", so the editor does return bytes and the missing file is not just the
    // result of a cancelled edit.
    navigator.pop(QStringLiteral("done"));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QLatin1String("shakeFeedback"); }));
    // The edit is written and dropped as the editor's answer arrives.
    ASSERT_TRUE(waitUntil([&] { return editorAnswers == 1; }));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("image0.jpg"))));
    // The pattern covers any number, in case the edit was written under another name than image0.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("image*")}, QDir::Files), QStringList());
}

TEST_F(ShakeScreenControllerTest, TheQrModeSharesItsCodeAsAPictureInTheCacheFolder)
{
    ShakeScreenController screen(services);
    const QString link = QStringLiteral("https://jira.example.com/browse/DEMO-7");
    // Link and name are set as Qt properties by name, and with a link and no screenshot the
    // controller is in QR mode.
    screen.setProperty("link", link);
    screen.setProperty("name", QStringLiteral("DEMO-7"));
    EXPECT_FALSE(screen.feedbackMode());
    EXPECT_EQ(screen.title(), QStringLiteral("QR Code"));
    // Edits and mails belong to the feedback mode.
    screen.editScreenshot();
    screen.sendFeedback();
    // The fixture's own page still being on top shows that no editor was pushed.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("shakeFeedback"));
    EXPECT_TRUE(mailed.isEmpty());

    screen.shareQrCode();
    // Sharing is finished when the call returns, so nothing is waited for here.
    ASSERT_EQ(shared.size(), 1);
    const QString stamp = QDateTime::fromMSecsSinceEpoch(kNowMs).toLocalTime().toString(Qt::ISODateWithMs);
    EXPECT_EQ(shared.first(), at(QStringLiteral("screenshot") + stamp + QStringLiteral(".png")));
    const QImage picture(shared.first());
    // The code's 280 points inside 40 on each side, one pixel a point.
    EXPECT_EQ(picture.size(), QSize(360, 360));
    EXPECT_EQ(picture.pixelColor(10, 10).alpha(), 0);
    EXPECT_EQ(QrCodeReader::firstCode(onWhite(picture)), std::optional<QString>(link));

    // Closing a QR screen removes nothing.
    screen.close();
    EXPECT_TRUE(QFile::exists(shared.first()));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_F(ShakeScreenControllerTest, ALinkNoCodeHoldsSharesNothing)
{
    ShakeScreenController screen(services);
    screen.setProperty("link", linkOfLength(1274));
    EXPECT_TRUE(screen.sharedPicture().isNull());
    screen.shareQrCode();
    EXPECT_TRUE(shared.isEmpty());
    // A shared code's name goes on with the year right after "screenshot", so this pattern finds
    // it but not the fixture's capture, whose name goes on with an underscore.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("screenshot2*")}, QDir::Files).isEmpty());
}

struct CaptionCase
{
    bool rightToLeft;
    const char *name;
    const char *caption;
};

// The controller fixture is already a test class, so the parameter comes in through the interface
// alone, which avoids a second test base.
class ShakeCaptions : public ShakeScreenControllerTest, public testing::WithParamInterface<CaptionCase>
{
};

TEST_P(ShakeCaptions, TheFixedPartIsArabicRightToLeftAndTheNameIsBoldAndEscaped)
{
    // Set before the controller exists, so the caption is right whether the direction is read at
    // construction or later.
    rightToLeft = GetParam().rightToLeft;
    ShakeScreenController screen(services);
    screen.setProperty("name", QString::fromUtf8(GetParam().name));
    EXPECT_EQ(screen.captionHtml(), QString::fromUtf8(GetParam().caption));
}

// An empty name leaves out the bold tags altogether. Angle brackets and ampersands in a name come
// out as entities, so it cannot add markup of its own. The right-to-left cases expect the Arabic
// words although the lookup offers a translation, so that text does not come from the lookup.
INSTANTIATE_TEST_SUITE_P(
    Captions, ShakeCaptions,
    testing::Values(CaptionCase{false, "DEMO-7", "Zum Ansehen scannen <b>DEMO-7</b>"},
                    CaptionCase{false, "", "Zum Ansehen scannen "},
                    CaptionCase{false, "<i>a</i> & b", "Zum Ansehen scannen <b>&lt;i&gt;a&lt;/i&gt; &amp; b</b>"},
                    CaptionCase{true, "DEMO-7", "مسح رمز الاستجابة السريعة لعرض <b>DEMO-7</b>"},
                    CaptionCase{true, "", "مسح رمز الاستجابة السريعة لعرض "}));

} // namespace
