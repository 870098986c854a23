/*
 * Exercises the attachment sheet from picking files to the end of its result, against a fake Jira
 * site, a scripted file picker and files in a temporary folder. Picked, dropped or photographed
 * files become tiles; upload() then sends them to the issue or to an asset object, or hands them
 * back through result(). The first tests build the sheet directly, and the later ones open it as a
 * navigator screen, with its camera and editor pages above it. Callbacks write to one shared event
 * list, so the order of calls can be compared. An upload pass counts as over when its toast shows.
 */
#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/attachments/image_edit_session.h"
#include "core_widgets/attachments/voice_note_recorder.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"

#include "core/navigation/toasts.h"
#include "network/app_service/api_service.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "network/extensions/attachments/attachments_api_calls.h"

#include "app/gate.h"
#include "support/rest/api_test_fixture.h"
#include "support/await.h"
#include "support/file_writing_recorder.h"
#include "support/fake_jira/attachment_routes.h"
#include "support/manual_clock.h"
#include "support/scripted_file_picker.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// Holds what a sheet works with, and must outlive it, since the sheet's callbacks capture the
// fixture. No test here advances the clock, so nothing timed by it runs out by itself, and a toast
// is taken away with hide().
class AttachmentSheetTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        signIn();
        // Needs the site, so it comes after the base SetUp. The returned store is the tests' view
        // of the server: files lists what was accepted, and names put in tooLarge are refused.
        store = fake_jira::AttachmentRoutes::install(*site);
    }

    // Writes a file below the temporary folder and returns its path. A name may contain folders,
    // as in "a.b/blob", which are made first. The file is closed when the function returns, so a
    // reader finds all of its content. The default content is 7 bytes long, which the size checks
    // rely on.
    QString file(const QString &name, const QByteArray &content = "content")
    {
        const QString path = files.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    std::unique_ptr<AttachmentSheet> open(AttachmentSheet::Options options = {})
    {
        // A test may choose its own issue key, but the callbacks set below replace any that came
        // in with the options.
        if (options.issueKey.isEmpty())
            options.issueKey = QStringLiteral("TRL-1");
        options.logEvent = [this](const QString &event) { events << event; };
        // The brackets show that a text went through translation: the key attachmentsToast turns
        // up in a toast as [attachmentsToast].
        options.translate = [](const QString &key) { return QStringLiteral("[") + key + QLatin1Char(']'); };
        options.updateAttachmentFiled = [this] { events << QStringLiteral("updateAttachmentFiled"); };
        options.updateSingleIssueCard = [this] { events << QStringLiteral("updateSingleIssueCard"); };
        auto sheet = std::make_unique<AttachmentSheet>(calls, picker, toasts, std::move(options));
        QObject::connect(sheet.get(), &AttachmentSheet::closed, [this] { events << QStringLiteral("closed"); });
        return sheet;
    }

    /// Runs the pass the button started until its toast shows.
    void finishPass()
    {
        // The toast comes at the end of a pass, with the totals. One left over from an earlier
        // pass would end this wait at once, so hide it before starting another. A failed assertion
        // here leaves this helper but not the calling test.
        ASSERT_TRUE(waitUntil([this] { return toasts.isVisible(); }));
    }

    QTemporaryDir files;
    AttachmentsApiCalls calls{api};
    ScriptedFilePicker picker;
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    std::shared_ptr<fake_jira::AttachmentStore> store;
    QStringList events;
};

TEST_F(AttachmentSheetTest, PickedFilesGetTheirKindAndType)
{
    auto sheet = open();
    // Each inner list answers one call of the picker, in order. There are three lists for four
    // calls, so the last call finds none and acts as a cancelled dialog.
    picker.answers = {{file(QStringLiteral("shot.png"))},
                      {file(QStringLiteral("clip.MOV")), file(QStringLiteral("raw"))},
                      {file(QStringLiteral("archive.tar.gz")), file(QStringLiteral("Makefile"))}};
    sheet->attachPhotos();
    sheet->selectVideo();
    sheet->attachFile();
    sheet->attachFile(); // cancelled: adds nothing
    // Two addresses are dropped but one tile is added: the https address is no local file and is
    // passed over.
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("a.b/blob"))), QUrl(QStringLiteral("https://x/y.png"))});

    struct Expected
    {
        const char *name, *kind, *type;
    };
    // The button decides for photos and videos: a photo gets image for both values, and a video
    // takes its type from the name, so "raw" without a dot is its own type. For the other files
    // the kind follows from the file, and stays empty for the blob. The blob's type starts at the
    // last dot of its path, which here is in the folder name a.b.
    const Expected expected[] = {
        {"shot.png", "image", "image"},  {"clip.MOV", "video", "MOV"},    {"raw", "video", "raw"},
        {"archive.tar.gz", "application", "gz"}, {"Makefile", "text", "Makefile"}, {"blob", "", ".b/blob"},
    };
    ASSERT_EQ(sheet->picked().size(), std::size(expected));
    for (qsizetype i = 0; i < sheet->picked().size(); ++i) {
        const PickedAttachment &picked = sheet->picked()[i];
        EXPECT_EQ(picked.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(picked.kind, QString::fromUtf8(expected[i].kind)) << expected[i].name;
        EXPECT_EQ(picked.type, QString::fromUtf8(expected[i].type)) << expected[i].name;
        // The length of "content", which file() writes by default.
        EXPECT_EQ(picked.fileSize, 7);
    }
    // Dropping files does not ask the picker. The cancelled call does count, and it is logged
    // below like the one that brought files.
    ASSERT_EQ(picker.asked.size(), 4);
    EXPECT_EQ(picker.asked[0], std::make_pair(FilePicker::Kind::Images, true));
    EXPECT_EQ(picker.asked[1], std::make_pair(FilePicker::Kind::Videos, true));
    EXPECT_EQ(picker.asked[2], std::make_pair(FilePicker::Kind::Any, true));
    EXPECT_EQ(events, (QStringList{QStringLiteral("AttachmentAttachPhoto"), QStringLiteral("attachmentSelectVideo"),
                                   QStringLiteral("attachmentAttachFile"), QStringLiteral("attachmentAttachFile")}));
    // Every tile has its own key.
    QSet<int> keys;
    for (const PickedAttachment &picked : sheet->picked())
        keys << picked.key;
    EXPECT_EQ(keys.size(), sheet->picked().size());
}

TEST_F(AttachmentSheetTest, UploadsOneAfterAnotherAndRetriesOnlyTheFailed)
{
    auto sheet = open();
    // The site refuses this file by its name. It stands second of three to show that a refusal
    // does not stop the files after it.
    store->tooLarge << QStringLiteral("second.bin");
    picker.answers = {{file(QStringLiteral("first.txt"), "one"), file(QStringLiteral("second.bin"), "two"),
                       file(QStringLiteral("third.pdf"), "three")}};
    sheet->attachFile();
    sheet->upload();
    finishPass();

    ASSERT_EQ(store->files.size(), 2);
    EXPECT_EQ(store->files[0].fileName, QStringLiteral("first.txt"));
    EXPECT_EQ(store->files[0].content, QByteArray("one"));
    EXPECT_EQ(store->files[0].contentType, QByteArray("text/plain"));
    EXPECT_EQ(store->files[0].issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(store->files[1].fileName, QStringLiteral("third.pdf"));
    EXPECT_EQ(store->files[1].contentType, QByteArray("application/pdf"));
    // Accepted files over all files, here two of three.
    EXPECT_EQ(toasts.text(), QStringLiteral("2 / 3 [attachmentsToast]"));
    EXPECT_TRUE(sheet->hasFailures());
    EXPECT_FALSE(sheet->isClosed());
    EXPECT_TRUE(sheet->picked()[0].isUploaded());
    // The two differ: uploaded says that an attempt has ended, and isUploaded() that it succeeded.
    // After a refusal the first is true, the second false, and uploadStatus holds the server's
    // message.
    EXPECT_TRUE(sheet->picked()[1].uploaded);
    EXPECT_FALSE(sheet->picked()[1].isUploaded());
    EXPECT_TRUE(sheet->picked()[1].uploadStatus.toString().contains(
        QStringLiteral("exceeds its maximum permitted size of 10485760")));

    // The site now accepts the file, and with the old toast hidden the next finishPass() waits for
    // the new one.
    store->tooLarge.clear();
    toasts.hide();
    sheet->retry();
    finishPass();
    ASSERT_EQ(store->files.size(), 3);
    // Added behind the first two, and nothing was stored twice: the retry sent this file alone.
    EXPECT_EQ(store->files[2].fileName, QStringLiteral("second.bin"));
    // The totals cover the whole sheet and not the last pass, which sent one file.
    EXPECT_EQ(toasts.text(), QStringLiteral("3 / 3 [attachmentsToast]"));
    EXPECT_FALSE(sheet->hasFailures());
    EXPECT_TRUE(sheet->isClosed());
    const auto result = await(sheet->result());
    ASSERT_TRUE(result);
    // Files that went to the issue are not handed back, so the result is an empty list.
    EXPECT_TRUE(result->isEmpty());
    EXPECT_EQ(events.filter(QStringLiteral("closed")).size(), 1);
    // Once for each pass, not for each file: two passes stored three files.
    EXPECT_EQ(events.filter(QStringLiteral("updateAttachmentFiled")).size(), 2);
}

TEST_F(AttachmentSheetTest, AFileThatCannotBeReadFailsItsUpload)
{
    auto sheet = open();
    const QString path = file(QStringLiteral("gone.txt"));
    picker.answers = {{path}};
    sheet->attachFile();
    // The file goes after it was picked and before the upload, so the read at upload time is what
    // fails.
    QFile::remove(path);
    sheet->upload();
    finishPass();
    EXPECT_TRUE(store->files.isEmpty());
    // No request reached the site, so there is no server message to keep, and the status is a
    // plain false.
    EXPECT_EQ(sheet->picked()[0].uploadStatus, QVariant(false));
    EXPECT_EQ(toasts.text(), QStringLiteral("0 / 1 [attachmentsToast]"));
}

TEST_F(AttachmentSheetTest, HandsBackInsteadOfUploading)
{
    {
        // Upload with nothing picked only logs.
        AttachmentSheet::Options returning;
        // With this option upload() sends nothing: it closes the sheet and gives the tiles to
        // result().
        returning.returnAttachments = true;
        auto sheet = open(returning);
        // Without tiles there is nothing to hand back, so the sheet stays open and can still be
        // used.
        sheet->upload();
        EXPECT_FALSE(sheet->isClosed());
        picker.answers = {{file(QStringLiteral("a.txt"))}};
        sheet->attachFile();
        sheet->upload();
        EXPECT_TRUE(sheet->isClosed());
        const auto result = await(sheet->result());
        ASSERT_TRUE(result);
        ASSERT_EQ(result->size(), 1);
        EXPECT_EQ(result->first().name, QStringLiteral("a.txt"));
    }
    {
        // The shared files come back grown by the picked ones.
        PickedAttachment shared;
        shared.file = file(QStringLiteral("shared.png"));
        shared.name = QStringLiteral("shared.png");
        AttachmentSheet::Options sharing;
        // Files given this way are part of the result from the start, ahead of the ones picked
        // later.
        sharing.attachmentsToShare = QList<PickedAttachment>{shared};
        sharing.returnAttachments = true;
        auto sheet = open(sharing);
        picker.answers = {{file(QStringLiteral("b.txt"))}};
        sheet->attachFile();
        sheet->upload();
        const auto result = await(sheet->result());
        ASSERT_TRUE(result);
        ASSERT_EQ(result->size(), 2);
        EXPECT_EQ((*result)[0].name, QStringLiteral("shared.png"));
        EXPECT_EQ((*result)[1].name, QStringLiteral("b.txt"));
    }
    EXPECT_TRUE(store->files.isEmpty());
    // One for each of the two sheets. The upload without tiles in the first block added none.
    EXPECT_EQ(events.filter(QStringLiteral("closed")).size(), 2);
}

TEST_F(AttachmentSheetTest, CancelAndDismissReturnNothing)
{
    auto sheet = open();
    picker.answers = {{file(QStringLiteral("a.txt"))}};
    sheet->attachFile();
    sheet->cancel();
    // Cancelling drops the tiles at once, and result() still ends, with an empty list, so a
    // waiting caller goes on.
    EXPECT_TRUE(sheet->picked().isEmpty());
    const auto result = await(sheet->result());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isEmpty());
    EXPECT_TRUE(events.contains(QStringLiteral("attachmentCancel")));

    auto dismissed = open();
    picker.answers = {{file(QStringLiteral("b.txt"))}};
    dismissed->attachFile();
    // Closing settles the result while b.txt is still a tile, and that file does not turn up in
    // it.
    dismissed->close();
    dismissed->upload(); // a late tap after closing returns nothing more
    const auto nothing = await(dismissed->result());
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->isEmpty());
}

// Checks the reader by which the fake site takes uploads apart, since the other tests trust what
// it stores.
TEST(MultipartReading, FindsTheFilePart)
{
    // The content has a line break of its own. It must survive, while the break in front of the
    // closing boundary belongs to the format and is cut off.
    const QByteArray body = "--XyZ\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"file\"; "
                            "filename=\"a.txt\"\r\n\r\nline1\r\nline2\r\n--XyZ--\r\n";
    const auto parts = fake_jira::AttachmentRoutes::parseMultipart("multipart/form-data; boundary=XyZ", body);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].fieldName, QStringLiteral("file"));
    EXPECT_EQ(parts[0].fileName, QStringLiteral("a.txt"));
    EXPECT_EQ(parts[0].content, QByteArray("line1\r\nline2"));
    // The same body under another content type gives no parts: the header decides, not the look of
    // the body.
    EXPECT_TRUE(fake_jira::AttachmentRoutes::parseMultipart("application/json", body).isEmpty());
}

TEST_F(AttachmentSheetTest, AssetsUploadsGoToTheObjectAndAreNotSentTwice)
{
    QStringList sent;
    // One answer for each expected call: a.png succeeds, b.png fails, and the retry of b.png
    // succeeds. A further call would find the list empty.
    QList<Result<bool>> answers{true, ErrorDataModel{}, true};
    AttachmentSheet::Options options;
    // Set, this callback takes the place of the upload to the issue. The captured lists are
    // declared before the sheet and so outlive it.
    options.uploadToAsset = [&sent, &answers](QString path) -> QCoro::Task<Result<bool>> {
        sent << QFileInfo(path).fileName();
        co_return answers.takeFirst();
    };
    auto sheet = open(std::move(options));
    picker.answers = {{file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))}};
    sheet->attachFile();
    sheet->upload();
    finishPass();
    EXPECT_EQ(sent, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
    // A true answer is stored as the status 200, so isUploaded() can treat both targets alike.
    EXPECT_EQ(sheet->picked()[0].uploadStatus, QVariant(200));
    EXPECT_EQ(sheet->picked()[1].uploadStatus, QVariant(false)) << "an error counts as a failed upload";
    EXPECT_TRUE(sheet->hasFailures());
    EXPECT_TRUE(store->files.isEmpty()) << "nothing goes to the issue";

    toasts.hide();
    sheet->retry();
    finishPass();
    // b.png appears twice and a.png once, so the retry left out the file that had gone through.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("b.png")}));
    EXPECT_TRUE(sheet->isClosed());
    EXPECT_EQ(toasts.text(), QStringLiteral("2 / 2 [attachmentsToast]"));
}

// An upload answered after the app it belongs to has gone (its toasts among its services)
// touches nothing: no toast, no follow-up.
TEST_F(AttachmentSheetTest, AnUploadAnsweredAfterTheAppHasGoneTouchesNothing)
{
    Gate answer;
    bool answered = false;
    AttachmentSheet::Options options;
    // The coroutine stops at the gate and reads its captures after it. These belong to the lambda
    // object and not to the coroutine, so that object has to exist until the upload ends.
    options.uploadToAsset = [&answer, &answered](QString) -> QCoro::Task<Result<bool>> {
        co_await answer.wait();
        answered = true;
        co_return true;
    };
    options.logEvent = [this](const QString &event) { events << event; };
    options.updateSingleIssueCard = [this] { events << QStringLiteral("updateSingleIssueCard"); };
    // The toasts have their own owner here so that they can go while the sheet lives on. The
    // fixture's open() would tie the sheet to the fixture's toasts, so the sheet is built by hand.
    auto appToasts = std::make_unique<Toasts>(clock, nullptr);
    AttachmentSheet sheet(calls, picker, *appToasts, std::move(options));
    picker.answers = {{file(QStringLiteral("a.png"))}};
    sheet.attachFile();
    sheet.upload();
    // upload() has run as far as the gate by the time it returns, so the upload is known to be
    // under way before the toasts go.
    ASSERT_TRUE(sheet.picked()[0].uploading);
    appToasts.reset();
    answer.open();
    // The sheet takes the answer as soon as the upload ends, in the same turn.
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(sheet.picked()[0].uploading) << "the answer was not taken";
    EXPECT_FALSE(events.contains(QStringLiteral("updateSingleIssueCard")));
}

TEST_F(AttachmentSheetTest, CameraShotsBecomeTilesOfTheirKind)
{
    QList<bool> asked;
    // Taken from the front, one for each call. The empty path in the middle stands for leaving the
    // camera without a picture.
    QStringList shots{file(QStringLiteral("clip.mp4")), QString(), file(QStringLiteral("shot.jpg"))};
    AttachmentSheet::Options options;
    options.capture = [&asked, &shots](bool video) -> QCoro::Task<QString> {
        asked << video;
        co_return shots.takeFirst();
    };
    auto sheet = open(std::move(options));
    ASSERT_TRUE(sheet->hasCamera());
    sheet->takeVideo();
    sheet->takePhoto(); // the user took none
    sheet->takePhoto();
    // Three calls but two tiles, as the empty path adds none. All three are asked for and logged
    // all the same.
    ASSERT_TRUE(waitUntil([&] { return sheet->count() == 2; }));
    EXPECT_EQ(asked, (QList<bool>{true, false, false}));
    EXPECT_EQ(sheet->picked()[0].name, QStringLiteral("clip.mp4"));
    EXPECT_EQ(sheet->picked()[0].kind, QStringLiteral("video"));
    EXPECT_EQ(sheet->picked()[0].type, QStringLiteral("mp4"));
    EXPECT_EQ(sheet->picked()[1].kind, QStringLiteral("image"));
    // A photo gets the type image whatever its ending, while the video above keeps mp4 from its
    // name.
    EXPECT_EQ(sheet->picked()[1].type, QStringLiteral("image"));
    EXPECT_EQ(events, (QStringList{QStringLiteral("attachmentTakeVideo"), QStringLiteral("attachmentsTakePhoto"),
                                   QStringLiteral("attachmentsTakePhoto")}));
    EXPECT_FALSE(open()->hasCamera()) << "no camera, no camera buttons";
}

// PNG keeps every pixel exact. The session test needs that, as it looks for a red line one pixel
// wide that a lossy format would smear.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

TEST(ImageEditSessionTest, TurnsMirrorsCropsAndGreys)
{
    QTemporaryDir folder;
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The red line on the left edge marks a side, so that a mirrored picture can be told from the
    // first one.
    for (int y = 0; y < 90; ++y)
        picture.setPixelColor(0, y, Qt::red);
    ImageEditSession session(pngOf(picture), folder.path());
    ASSERT_TRUE(session.isValid());
    EXPECT_TRUE(session.preview().toLocalFile().startsWith(folder.path())) << "the preview stays in the app's folder";

    session.flip();
    // The line has moved from x = 0 to x = 159, so the mirroring is left to right.
    EXPECT_EQ(session.image().pixelColor(159, 10), QColor(Qt::red));
    session.rotate();
    EXPECT_EQ(session.image().size(), QSize(90, 160));
    session.cropTo(QStringLiteral("4:3")); // a tall picture gets a tall cut
    // Now 90 wide and 160 high, the picture is cut to 3:4 instead of 4:3: the full width stays and
    // the height becomes 90 * 4 / 3 = 120.
    EXPECT_EQ(session.image().size(), QSize(90, 120));
    session.cropTo(QStringLiteral("1:1"));
    EXPECT_EQ(session.image().size(), QSize(90, 90));
    session.cropTo(QStringLiteral("free"));
    // "free" cuts nothing, so the size stays as the square cut left it.
    EXPECT_EQ(session.image().size(), QSize(90, 90));
    session.grey();
    const QColor grey = session.image().pixelColor(45, 45);
    EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue());
    const QImage out = QImage::fromData(session.jpeg(), "JPEG");
    // JPEG is lossy, so the size is compared and not the pixels.
    EXPECT_EQ(out.size(), QSize(90, 90));

    ImageEditSession broken(QByteArray("not a picture"), folder.path());
    EXPECT_FALSE(broken.isValid());
}

TEST_F(AttachmentSheetTest, EditedImagesTakeTheFilesPlaceInTheAppsFolder)
{
    QTemporaryDir edited;
    QList<QByteArray> given;
    // A value means that the edit was kept, and an empty optional that it was dropped. The
    // callback holds it by reference, so changing it later changes what the same sheet gets.
    std::optional<QByteArray> answer = QByteArray("edited jpeg");
    AttachmentSheet::Options options;
    options.editedImagesFolder = edited.path();
    options.editImage = [&given, &answer](QByteArray bytes) -> QCoro::Task<std::optional<QByteArray>> {
        given << bytes;
        co_return answer;
    };
    auto sheet = open(std::move(options));
    ASSERT_TRUE(sheet->canEditImages());
    picker.answers = {{file(QStringLiteral("photo.png"), "png bytes"), file(QStringLiteral("notes.txt"))}};
    sheet->attachPhotos();
    ASSERT_EQ(sheet->count(), 2);
    sheet->editAt(1); // Attach photos gives every file the type "image", so this one is edited too
    ASSERT_EQ(given.size(), 1);
    // The sheet hands over the bytes of the file at that row: notes.txt was written with the
    // default content.
    EXPECT_EQ(given.front(), QByteArray("content"));
    const PickedAttachment second = sheet->picked()[1];
    EXPECT_TRUE(second.file.startsWith(edited.path()));
    // The tile now points to a new file, so the old name and size no longer hold: the name is
    // emptied and the size is -1.
    EXPECT_TRUE(second.name.isEmpty());
    EXPECT_EQ(second.fileSize, -1);
    QFile written(second.file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("edited jpeg"));

    // Left unchanged: the file stays.
    answer.reset();
    const QString before = sheet->picked()[0].file;
    sheet->editAt(0);
    EXPECT_EQ(sheet->picked()[0].file, before);
    // An uploaded file or one that is no image is not edited.
    given.clear();
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("report.pdf")))});
    // Row 2 is the dropped PDF, neither of kind nor of type image, so the callback is not asked.
    sheet->editAt(2);
    EXPECT_TRUE(given.isEmpty());
    // Without a folder nothing is written, and the empty path says so.
    EXPECT_EQ(AttachmentSheet::storeEditedImage("x", QString()), QString());
}

TEST_F(AttachmentSheetTest, AnImageEditedAfterAFailedUploadIsANewFileNotYetSent)
{
    QTemporaryDir edited;
    AttachmentSheet::Options options;
    options.editedImagesFolder = edited.path();
    options.editImage = [](QByteArray) -> QCoro::Task<std::optional<QByteArray>> { co_return QByteArray("smaller jpeg"); };
    auto sheet = open(std::move(options));
    store->tooLarge << QStringLiteral("photo.png");
    picker.answers = {{file(QStringLiteral("photo.png"), "large png")}};
    sheet->attachPhotos();
    sheet->upload();
    finishPass();
    // The starting point needed here: the attempt has ended, but without success.
    ASSERT_TRUE(sheet->picked()[0].uploaded);
    ASSERT_FALSE(sheet->picked()[0].isUploaded());

    sheet->editAt(0);
    ASSERT_TRUE(waitUntil([&] { return sheet->picked()[0].file.startsWith(edited.path()); }));
    // The new file has not been sent, so both marks of the failed attempt must be gone; otherwise
    // the tile would still show the result of the old file.
    EXPECT_FALSE(sheet->picked()[0].uploaded);
    EXPECT_FALSE(sheet->picked()[0].uploading);
}

// Opened through the opener: the sheet is a screen of the navigator with its
// own recorder, and goes away however it closes.
class AttachmentSheetOpenerTest : public AttachmentSheetTest
{
protected:
    // Hides the base fixture's open() and returns the pending result instead of the sheet. QCoro
    // tasks start at once, so the screen is already on the navigator when this returns; the sheet
    // itself is fetched with shown().
    QCoro::Task<QList<PickedAttachment>> open(AttachmentSheet::Options options)
    {
        options.issueKey = QStringLiteral("TRL-1");
        options.logEvent = [this](const QString &event) { events << event; };
        return opener.attachmentBottomSheet(std::move(options));
    }

    template<typename T>
    T *shown(const char *argument) const
    {
        // Looks at the top screen alone, so fetch the sheet before a camera or editor page covers
        // it. A missing argument or one of another type gives a null pointer, which the callers
        // test for.
        const QModelIndex top = navigator.index(navigator.depth() - 1);
        return navigator.data(top, Navigator::ScreenPropertiesRole).toMap().value(QLatin1String(argument)).template value<T *>();
    }

    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    // Static because a member initialiser calls it. The media host starts without seeded data and
    // without a login, as uploads to it carry a token of their own.
    static fake_jira::FakeJira::Options mediaOptions()
    {
        fake_jira::FakeJira::Options options;
        options.seed = false;
        options.requireLogin = false;
        return options;
    }
    // The media host of the Assets uploads, started before the calls learn its address.
    AssetOrigins startMedia()
    {
        EXPECT_TRUE(media.start());
        // The address is read after start(). Names under .invalid are reserved and do not resolve,
        // so a request to the second origin could not reach a real host.
        return AssetOrigins{media.baseUrl().toString(), QStringLiteral("https://gateway.invalid")};
    }

    // Members are built in the order they are declared: startMedia() needs this host, the asset
    // calls need its address, and the opener needs the asset calls. Moving one of them up would
    // use a member before it exists.
    fake_jira::FakeJira media{mediaOptions()};
    AssetApiCalls assets{api, startMedia()};
    AttachmentSheetOpener opener{AttachmentSheetOpener::Services{
        calls, assets, picker, toasts, dialogs, navigator, clock,
        [] { return std::make_unique<testing_support::FileWritingRecorder>(); }, files.path(), [] {},
        [] { return true; }}};
};

TEST_F(AttachmentSheetOpenerTest, HandsBackTheCollectedFilesAndLeavesTheStack)
{
    navigator.reset(QStringLiteral("home"));
    AttachmentSheet::Options options;
    options.returnAttachments = true;
    // Kept and not awaited yet: the task ends when the sheet closes, so waiting here would wait
    // for an upload that has not been asked for.
    auto result = open(std::move(options));
    ASSERT_EQ(navigator.currentName(), AttachmentSheetOpener::screenName());
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(shown<VoiceNoteRecorder>("recorder"), nullptr);
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("notes.txt")))});
    sheet->upload();
    const auto handed = await(std::move(result));
    ASSERT_TRUE(handed.has_value());
    ASSERT_EQ(handed->size(), 1);
    EXPECT_EQ(handed->front().name, QStringLiteral("notes.txt"));
    // The opener has taken its screen off the stack, with no pop from the test.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_F(AttachmentSheetOpenerTest, ItsPagesAreRegisteredAndOnATabletTheSheetIsADialog)
{
    for (const QString &name : {AttachmentSheetOpener::screenName(), AttachmentSheetOpener::cameraScreenName(),
                                AttachmentSheetOpener::editorScreenName()}) {
        EXPECT_TRUE(navigator.hasScreen(name)) << name.toStdString();
        // Each with a view of its own.
        EXPECT_TRUE(navigator.screenSource(name).fileName().endsWith(QLatin1String(".qml"))) << name.toStdString();
    }
    // The sheet draws its own header: on a phone the frame has no handle or title bar, and no
    // padding; on a tablet it is a dialog.
    for (const QSizeF window : {QSizeF(400, 800), QSizeF(1024, 768)}) {
        // The limit merely tells the two sizes of this loop apart; it is not the navigator's own.
        const bool tablet = window.width() > 1000;
        // The size is set before the sheet opens, because the presentation stored in the screen
        // entry is read right after.
        navigator.setWindowSize(window);
        navigator.reset(QStringLiteral("home"));
        auto result = open({});
        ASSERT_EQ(navigator.currentName(), AttachmentSheetOpener::screenName());
        const ScreenEntry shownSheet = navigator.entries().last();
        EXPECT_EQ(shownSheet.presentation, tablet ? ScreenPresentation::Dialog : ScreenPresentation::Sheet);
        EXPECT_EQ(shownSheet.frame.value(QStringLiteral("showTitleBar")), QVariant(false));
        EXPECT_EQ(shownSheet.frame.value(QStringLiteral("padding")).toDouble(), 0.0);
        if (!tablet) {
            EXPECT_EQ(shownSheet.frame.value(QStringLiteral("showDragHandle")), QVariant(false));
            EXPECT_EQ(shownSheet.frame.value(QStringLiteral("useSafeArea")), QVariant(true));
        }
        // Going back without a value must still end the task, or its caller would wait for ever.
        navigator.pop();
        ASSERT_TRUE(await(std::move(result)).has_value());
    }
}

TEST_F(AttachmentSheetOpenerTest, AnIssuesSheetUploadsToItAndSaysWhetherItDid)
{
    navigator.reset(QStringLiteral("home"));
    auto dismissed = opener.uploadToIssue(QStringLiteral("TRL-1"));
    ASSERT_NE(shown<AttachmentSheet>("sheet"), nullptr);
    navigator.pop();
    const auto nothing = await(std::move(dismissed));
    ASSERT_TRUE(nothing.has_value());
    // The outer value says that the task ended, the inner one what it answered. Testing the
    // optional alone would take this false for a success.
    EXPECT_FALSE(*nothing) << "closed without an upload";
    EXPECT_TRUE(store->files.isEmpty());

    auto sent = opener.uploadToIssue(QStringLiteral("TRL-1"));
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    ASSERT_NE(sheet, nullptr);
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("notes.txt")))});
    sheet->upload();
    const auto uploaded = await(std::move(sent));
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_TRUE(*uploaded);
    ASSERT_EQ(store->files.size(), 1);
    EXPECT_EQ(store->files.front().issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the sheet closed after its upload";
}

TEST_F(AttachmentSheetOpenerTest, AnIssuesSheetCanStartWithFilesSharedIntoTheAppAndSendsThemOnUpload)
{
    navigator.reset(QStringLiteral("home"));
    // This list hides the fixture's temporary folder of the same name for the rest of the test.
    // The file() calls still write to that folder, as the helper uses the member.
    const QStringList files{file(QStringLiteral("board.png")), file(QStringLiteral("notes.txt"))};
    auto sent = opener.uploadToIssue(QStringLiteral("TRL-1"), files);
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->count(), 2);
    EXPECT_EQ(sheet->picked().at(0).name, QStringLiteral("board.png"));
    EXPECT_EQ(sheet->picked().at(0).kind, QStringLiteral("image"));
    EXPECT_EQ(sheet->picked().at(1).type, QStringLiteral("txt"));
    // Tiles made from shared files need different keys too, just like picked ones.
    EXPECT_NE(sheet->picked().at(0).key, sheet->picked().at(1).key);
    EXPECT_TRUE(store->files.isEmpty()) << "nothing goes before Upload";
    sheet->upload();
    const auto uploaded = await(std::move(sent));
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_TRUE(*uploaded);
    ASSERT_EQ(store->files.size(), 2);
    EXPECT_EQ(store->files.at(0).fileName, QStringLiteral("board.png"));
    EXPECT_EQ(store->files.at(1).fileName, QStringLiteral("notes.txt"));
}

TEST_F(AttachmentSheetOpenerTest, AssetsObjectsGetTheirFilesThroughTheMediaHost)
{
    signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=site-session"));
    account->isCloud = true;
    // An asset upload takes two steps: the bytes go to the media host, which answers with an id,
    // and then the site is asked to attach the file to object 42 in workspace ws-1. Both routes
    // must answer for the sheet to close.
    on(media, QStringLiteral("/file/binary"), {201, R"({"data":{"id":"media-1","name":"notes.txt","size":7}})", "application/json", {}});
    on(*site, QStringLiteral("/gateway/api/jsm/assets/workspace/ws-1/v1/attachments/object/42"), {200, "{}", "application/json", {}});
    navigator.reset(QStringLiteral("home"));
    AttachmentSheet::Options options;
    // No uploadToAsset callback is given: from these values the opener sets up the upload itself.
    options.asset = AttachmentSheet::Options::AssetObject{QStringLiteral("client-1"), QStringLiteral("media-token"),
                                                          QStringLiteral("42"), QStringLiteral("ws-1")};
    auto result = open(std::move(options));
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    ASSERT_NE(sheet, nullptr);
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("notes.txt")))});
    sheet->upload();
    const auto handed = await(std::move(result));
    ASSERT_TRUE(handed.has_value());
    EXPECT_TRUE(handed->isEmpty()) << "uploaded, nothing handed back";
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "every file went: the sheet closed";

    ASSERT_EQ(media.requests().size(), 1);
    EXPECT_EQ(media.requests().first().header("Authorization"), "Bearer media-token");
    // The body is the file's bytes alone, without a multipart wrapping as on the issue route.
    EXPECT_EQ(media.requests().first().body, QByteArray("content"));
    ASSERT_EQ(site->requestsTo(QStringLiteral("/gateway/api/jsm/assets/workspace/ws-1/v1/attachments/object/42")).size(),
              1);
    // Both versions of the issue route are checked, so the claim does not depend on which one the
    // account uses.
    EXPECT_TRUE(site->requestsTo(QStringLiteral("/rest/api/3/issue/TRL-1/attachments")).isEmpty() &&
                site->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/attachments")).isEmpty())
        << "nothing goes to the issue";
}

TEST_F(AttachmentSheetOpenerTest, TheCameraPageTakesAPhotoIntoTheCacheFolder)
{
    navigator.reset(QStringLiteral("home"));
    auto result = open({});
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    ASSERT_TRUE(sheet->hasCamera());
    sheet->takePhoto();
    ASSERT_EQ(navigator.currentName(), AttachmentSheetOpener::cameraScreenName());
    const QModelIndex top = navigator.index(navigator.depth() - 1);
    const QVariantMap arguments = navigator.data(top, Navigator::ScreenPropertiesRole).toMap();
    // The arguments tell the page what to take and where to store it. The folder is the one given
    // to the opener's services.
    EXPECT_EQ(arguments.value(QStringLiteral("video")), QVariant(false));
    EXPECT_EQ(arguments.value(QStringLiteral("folder")), QVariant(files.path()));
    // Popping with a path plays the part of the camera page after a shot, so no camera is needed.
    navigator.pop(file(QStringLiteral("photo_1.jpg")));
    ASSERT_TRUE(waitUntil([&] { return sheet->count() == 1; }));
    EXPECT_EQ(sheet->picked().front().kind, QStringLiteral("image"));
    EXPECT_EQ(sheet->picked().front().type, QStringLiteral("image"));
    EXPECT_EQ(navigator.currentName(), AttachmentSheetOpener::screenName());
    // Leaving the camera page without a photo adds nothing.
    sheet->takeVideo();
    ASSERT_EQ(navigator.currentName(), AttachmentSheetOpener::cameraScreenName());
    // Popping without a value ends the capture with no file.
    navigator.pop();
    sheet->cancel();
    ASSERT_TRUE(await(std::move(result)).has_value());
    // One photo and one video: the button is logged even when nothing comes of it.
    EXPECT_EQ(events.filter(QStringLiteral("Take")).size(), 2);
}

TEST_F(AttachmentSheetOpenerTest, TheEditorPageKeepsTheEditOnlyWhenDone)
{
    navigator.reset(QStringLiteral("home"));
    auto result = open({});
    AttachmentSheet *sheet = shown<AttachmentSheet>("sheet");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = files.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(path));
    sheet->dropFiles({QUrl::fromLocalFile(path)});
    // Done first: a kept edit shows at once, while a dropped one could only be told by its absence.
    for (const bool done : {true, false}) {
        // Read anew in each turn, because the kept edit of the first turn has already replaced the
        // file.
        const QString before = sheet->picked()[0].file;
        sheet->editAt(0);
        ASSERT_EQ(navigator.currentName(), AttachmentSheetOpener::editorScreenName());
        ImageEditSession *session = shown<ImageEditSession>("session");
        ASSERT_NE(session, nullptr);
        // Both turns change the picture, so the second one has a real edit to drop.
        session->rotate();
        // The text "done" keeps the edit, and leaving without a value drops it.
        navigator.pop(done ? QVariant(QStringLiteral("done")) : QVariant());
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == AttachmentSheetOpener::screenName(); }));
        if (!done) {
            EXPECT_EQ(sheet->picked()[0].file, before);
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return sheet->picked()[0].file != before; }));
        // A quarter turn makes 40 x 20 into 20 x 40, which shows that the file holds the edited
        // picture and not a copy of the old one.
        EXPECT_EQ(QImage(sheet->picked()[0].file).size(), QSize(20, 40));
    }
    // A file named as a picture that holds none opens no editor and stays as it is.
    sheet->dropFiles({QUrl::fromLocalFile(file(QStringLiteral("broken.png"), "no picture"))});
    const QString broken = sheet->picked()[1].file;
    // The kind comes from the name, so the tile does pass for an image; it is the content that
    // stops the editor from opening.
    ASSERT_EQ(sheet->picked()[1].kind, QStringLiteral("image"));
    sheet->editAt(1);
    EXPECT_EQ(navigator.currentName(), AttachmentSheetOpener::screenName());
    EXPECT_EQ(sheet->picked()[1].file, broken);
    sheet->cancel();
    ASSERT_TRUE(await(std::move(result)).has_value());
}

TEST_F(AttachmentSheetOpenerTest, DismissedWhileRecordingDropsTheNote)
{
    navigator.reset(QStringLiteral("home"));
    auto result = open({});
    VoiceNoteRecorder *recorder = shown<VoiceNoteRecorder>("recorder");
    ASSERT_NE(recorder, nullptr);
    recorder->mainButton();
    ASSERT_TRUE(waitUntil([&] { return recorder->isRecording(); }));
    // The path is read before the pop, since the recorder belongs to the screen that is about to
    // go.
    const QString note = recorder->recordingFile();
    // The recorder used here writes a real file, and without this check the test below could pass
    // with no file ever made.
    ASSERT_TRUE(QFile::exists(note));
    navigator.pop();
    const auto handed = await(std::move(result));
    ASSERT_TRUE(handed.has_value());
    // The unfinished note is not handed to the caller either, though the end of the recording is
    // logged.
    EXPECT_TRUE(handed->isEmpty());
    EXPECT_FALSE(QFile::exists(note)) << "a note cut off by closing the sheet is deleted";
    EXPECT_TRUE(events.contains(QStringLiteral("attachmentRecordDone")));
}

} // namespace
