/*
 * Tests the attachment field from its pure layout rules up to the row that edits it. The rules
 * decide how many tiles fit and which control follows them. The row tests then add, remove, edit
 * and retry files through service callbacks that the fixture or the test supplies, with a scripted
 * dialog in place of a real one. The row and the test share one model, so results are read from
 * its entries, and the host's recorded updates show whether the form was told.
 */
#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/fields/configs/attachment_field_rules.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/widgets/attachment_row.h"

#include "core/navigation/toasts.h"
#include "network/extensions/attachments/attachments_api_calls.h"

#include "field_view_fixture.h"

#include "support/await.h"
#include "support/scripted_file_picker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;

// Fills in what follows from the path: for /files/f0.txt the name is f0.txt and the type txt. The
// file isn't opened, so the path need not exist unless a test reads its content.
PickedAttachment pickedFile(const QString &file, const QString &kind = QStringLiteral("application"))
{
    PickedAttachment made;
    made.file = file;
    made.kind = kind;
    made.type = QFileInfo(file).suffix();
    made.name = QFileInfo(file).fileName();
    return made;
}

// Makes a create-screen field holding f0.txt, f1.txt and so on. The numbers let a test tell which
// entry is left after a removal.
std::shared_ptr<AttachmentFieldModel> attachmentField(int files)
{
    auto model = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                        FieldBasics::labelled(QStringLiteral("Attachment")), false);
    model->screensType = ScreensEnum::CreateScreen;
    for (int i = 0; i < files; ++i)
        model->entries << pickedFile(QStringLiteral("/files/f%1.txt").arg(i));
    return model;
}

// Up to nine files each get a tile. From the tenth on, the ninth slot becomes the counter, so 10
// files show 8 tiles and "2 more", and 20 show 8 and 12.
TEST(AttachmentFieldSlots, NineSlotsAtMostTheLastCountingTheRest)
{
    struct Case
    {
        int files;
        int tiles;
        int more;
    };
    for (const Case &c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{9, 9, 0}, Case{10, 8, 2}, Case{20, 8, 12}}) {
        SCOPED_TRACE(c.files);
        EXPECT_EQ(AttachmentFieldRules::tileCount(c.files), c.tiles);
        EXPECT_EQ(AttachmentFieldRules::moreCount(c.files), c.more);
    }
}

// Pins the precedence of the states. Without files there is no control whatever the flags say;
// with files, a failure outranks a running upload and a finished one.
TEST(AttachmentFieldTrailing, TheControlFollowsTheUploadState)
{
    struct Case
    {
        const char *name;
        int files;
        bool uploading;
        bool uploaded;
        bool failed;
        const char *control;
    };
    const Case cases[] = {
        {"no files", 0, false, false, false, "none"},
        {"no files even after failures", 0, true, true, true, "none"},
        {"files", 2, false, false, false, "add"},
        {"uploading", 2, true, false, false, "progress"},
        {"failures win over a running upload", 2, true, true, true, "retry"},
        {"uploaded", 2, false, true, false, "done"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = attachmentField(c.files);
        model->uploading = c.uploading;
        model->uploaded = c.uploaded;
        model->hasFailedUploads = c.failed;
        EXPECT_EQ(AttachmentFieldRules::trailingName(AttachmentFieldRules::trailingFor(*model)),
                  QString::fromLatin1(c.control));
    }
}

// Adds to the base fixture the services an attachment row calls, temporary folders for real files,
// and a file dialog whose answers the test writes.
class AttachmentRowTest : public FieldViewFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the services are changed on top of it.
        FieldViewFixture::SetUp();
        services.attachments.editedImagesFolder = cache.filePath(QStringLiteral("edited"));
        // The attachment sheet in the mode that hands its files back, over the scripted file dialog.
        services.attachments.pick = [this]() -> QCoro::Task<QList<PickedAttachment>> {
            AttachmentSheet::Options options;
            options.returnAttachments = true;
            options.uploadText = QStringLiteral("add");
            // The sheet lives inside the coroutine, so it stays alive until its result has been
            // handed over.
            AttachmentSheet sheet(attachmentCalls, picker, toasts, options);
            sheet.attachFile();
            sheet.upload();
            // However the sheet went away, its result completes.
            sheet.close();
            auto result = sheet.result();
            co_return co_await std::move(result);
        };
    }

    // Writes a real file and returns its path. The QFile is closed when the function returns, so
    // the content is on disk before a row reads it. A failed open is reported with EXPECT, because
    // ASSERT can't be used in a function that returns a value.
    QString file(const QString &name, const QByteArray &content = "content")
    {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    // Encodes a small image in memory. Equal calls must give equal bytes, since a test compares a
    // fresh result with what the editor received.
    QByteArray pngBytes() const
    {
        QImage image(4, 4, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so without the fill two calls could encode different
        // bytes.
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Both folders are deleted with the fixture, along with the files the tests and the row put
    // there.
    QTemporaryDir files;
    QTemporaryDir cache;
    AttachmentsApiCalls attachmentCalls{api};
    ScriptedFilePicker picker;
    Toasts toasts{clock, nullptr};
};

// Runs the same addition from four states. In each, the new files come after the existing ones and
// the form is told once for the whole batch.
TEST_F(AttachmentRowTest, FilesFromTheSheetAreAppendedInTheirOrderInEveryStateThatOffersAdd)
{
    struct Case
    {
        const char *name;
        int files;
        bool uploaded;
        bool failed;
    };
    for (const Case &c : {Case{"the empty box", 0, false, false}, Case{"the plain state", 1, false, false},
                          Case{"after an upload", 1, true, false}, Case{"after failures", 1, true, true}}) {
        SCOPED_TRACE(c.name);
        auto model = attachmentField(c.files);
        model->uploaded = c.uploaded;
        model->hasFailedUploads = c.failed;
        AttachmentRow row(model, 3, services);
        EXPECT_EQ(row.empty(), c.files == 0);
        // The outer list holds one answer for each time the dialog opens, the inner one the files
        // chosen then. b.pdf comes before a.txt so that sorting by name would be noticed.
        picker.answers = {{file(QStringLiteral("b.pdf")), file(QStringLiteral("a.txt"))}};
        // The host collects updates over all four cases, so each case counts from where the last
        // one ended.
        const std::size_t reports = host.updates.size();
        ASSERT_TRUE(awaitDone(row.addFiles()));
        ASSERT_EQ(model->entries.size(), c.files + 2);
        EXPECT_EQ(model->entries[c.files].name, QStringLiteral("b.pdf"));
        EXPECT_EQ(model->entries[c.files + 1].name, QStringLiteral("a.txt"));
        EXPECT_EQ(row.tiles().size(), c.files + 2);
        ASSERT_EQ(host.updates.size(), reports + 1);
        // The row passes on the model's screen and the position it was built with, here 3.
        EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 3));
    }

    // A sheet closed without a choice changes nothing.
    auto model = attachmentField(1);
    AttachmentRow row(model, 0, services);
    picker.answers.clear();
    const std::size_t reports = host.updates.size();
    ASSERT_TRUE(awaitDone(row.addFiles()));
    EXPECT_EQ(model->entries.size(), 1);
    EXPECT_EQ(host.updates.size(), reports);
}

// Removes from the front until no file is left, with one bad position tried first.
TEST_F(AttachmentRowTest, RemovingTheLastFileBringsTheEmptyBoxBack)
{
    auto model = attachmentField(2);
    AttachmentRow row(model, 1, services);
    row.removeAt(5);
    EXPECT_EQ(model->entries.size(), 2) << "a position past the files removes nothing";
    row.removeAt(0);
    EXPECT_EQ(model->entries.first().file, QStringLiteral("/files/f1.txt"));
    row.removeAt(0);
    EXPECT_TRUE(row.empty());
    EXPECT_EQ(row.trailingControl(), QStringLiteral("none"));
    // Only the two real removals are reported; the position past the end is silent.
    EXPECT_EQ(host.updates.size(), 2u);
}

// With 12 files the row shows 8 tiles and counts 4 more, while the page behind that counter gets
// all 12.
TEST_F(AttachmentRowTest, TheMoreSlotOpensEveryFileAndRetryGoesToTheForm)
{
    auto model = attachmentField(12);
    // These three values are set so that the page has something to ignore: it must show f0.txt, a
    // size of -1 and not uploaded.
    model->entries[0].name = QStringLiteral("picked name");
    model->entries[0].fileSize = 2048;
    model->entries[0].uploaded = true;
    std::vector<int> shownTiles;
    // Stands in for the page and checks what it is given while it is open. The lambda holds
    // references to the test's locals, so the task must finish within this test, as awaitDone
    // makes sure.
    services.attachments.openAll = [&](AttachmentFieldFiles *files) -> QCoro::Task<> {
        EXPECT_EQ(files->model(), model);
        const QVariantList tiles = files->tiles();
        shownTiles.push_back(int(tiles.size()));
        // The page names each file after its path and leaves the size and upload state to the tile.
        const QVariantMap first = tiles.first().toMap();
        EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("f0.txt"));
        EXPECT_EQ(first.value(QStringLiteral("fileSize")).toDouble(), -1.0);
        EXPECT_FALSE(first.value(QStringLiteral("uploaded")).toBool());
        // A file removed on the page is gone from the field and the form hears of it.
        files->removeAt(0);
        co_return;
    };
    AttachmentRow row(model, 2, services);
    EXPECT_EQ(row.tiles().size(), 8);
    EXPECT_EQ(row.moreCount(), 4);
    ASSERT_TRUE(awaitDone(row.showAllFiles()));
    EXPECT_EQ(shownTiles, std::vector<int>{12}) << "every file, not the row's eight";
    ASSERT_EQ(host.updates.size(), 1u);
    // The page's removal reaches the form with the position of the row that opened it, 2.
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 2));
    EXPECT_EQ(model->entries.size(), 11);
    EXPECT_EQ(row.moreCount(), 3) << "the row reads the files again once the page is closed";

    // Set on the model behind the row's back, so refresh is needed before the row's control is
    // checked.
    model->hasFailedUploads = true;
    row.refresh();
    EXPECT_EQ(row.trailingControl(), QStringLiteral("retry"));
    row.retry();
    ASSERT_EQ(host.retries.size(), 1u);
    EXPECT_EQ(host.retries.front().first, ScreensEnum::CreateScreen);
    // Retry hands the form the model itself, and the row starts no upload of its own here.
    EXPECT_EQ(host.retries.front().second, model);
}

// Edits the same image twice, then leaves the editor without saving, to show when an entry is
// replaced and when it stays.
TEST_F(AttachmentRowTest, AnEditedImageIsANewFileOfItsOwnInTheAppsFolder)
{
    auto model = attachmentField(0);
    // Both files really exist, because the row reads the image's bytes from disk before it opens
    // the editor.
    model->entries << pickedFile(file(QStringLiteral("photo.png"), pngBytes()), QStringLiteral("image"))
                   << pickedFile(file(QStringLiteral("notes.txt")));
    // A known size makes the later reset to -1 visible.
    model->entries[0].fileSize = 99;
    QList<QByteArray> edited;
    std::optional<QByteArray> answer = QByteArray("edited jpeg");
    services.attachments.editImage = [&](QByteArray bytes) -> QCoro::Task<std::optional<QByteArray>> {
        edited << bytes;
        // A copy: the task takes what it is given.
        std::optional<QByteArray> given = answer;
        co_return given;
    };
    AttachmentRow row(model, 0, services);

    ASSERT_TRUE(awaitDone(row.editImage(1)));
    EXPECT_TRUE(edited.isEmpty()) << "only images go to the editor";

    QStringList written;
    // The first round edits the picked PNG, the second the file that the first round wrote.
    for (int round = 0; round < 2; ++round) {
        const QString before = model->entries[0].file;
        ASSERT_TRUE(awaitDone(row.editImage(0)));
        const PickedAttachment &entry = model->entries[0];
        // The row points the entry at a new path instead of overwriting, so the picked photo is
        // left as it was.
        EXPECT_NE(entry.file, before);
        EXPECT_EQ(QFileInfo(entry.file).absolutePath(), QDir(services.attachments.editedImagesFolder).absolutePath());
        EXPECT_TRUE(entry.file.endsWith(QLatin1String(".jpg")));
        QFile stored(entry.file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), QByteArray("edited jpeg"));
        EXPECT_EQ(entry.kind, QStringLiteral("image")) << "the kind and format stay";
        // The type still says png although the new file ends in .jpg, as the entry keeps the type
        // it was picked with.
        EXPECT_EQ(entry.type, QStringLiteral("png"));
        EXPECT_TRUE(entry.name.isEmpty());
        EXPECT_EQ(entry.fileSize, -1) << "the tile measures the new file";
        written << entry.file;
    }
    EXPECT_NE(written[0], written[1]) << "each edit is a file of its own";
    EXPECT_EQ(edited, (QList<QByteArray>{pngBytes(), QByteArray("edited jpeg")})) << "the second edit starts from the first";
    EXPECT_EQ(host.updates.size(), 2u);

    // Leaving the editor without saving keeps the entry.
    answer.reset();
    // A copy, not a reference, so a change to the entry would show up in the comparison.
    const PickedAttachment unchanged = model->entries[0];
    ASSERT_TRUE(awaitDone(row.editImage(0)));
    EXPECT_EQ(model->entries[0], unchanged);
    EXPECT_EQ(host.updates.size(), 2u);
}

} // namespace
