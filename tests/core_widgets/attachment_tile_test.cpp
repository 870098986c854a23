/*
 * Checks what an attachment tile displays and what happens when it is opened or its upload fails.
 * The static helpers for size text, icon path and failure text are driven by tables of inputs and
 * expected strings. The visible controls are read from a tile built afresh for each row and filled
 * in through its setters. The last two tests hand the tile a dialog host and a recording opener,
 * then check the effects on those objects instead of on the tile.
 */
#include "core_widgets/attachments/attachment_tile.h"

#include "core/navigation/dialogs.h"

#include "support/recording_file_opener.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AttachmentTileSize, StepsBy1024WithTwoDecimals)
{
    // The unit is chosen from the exact byte count, before rounding. 1048575 is still under 1024 *
    // 1024, so it stays in KB and 1023.999 rounds up to "1024.00 KB"; one byte more gives "1.00
    // MB". TB is the last unit, so larger values keep growing there, as 2048.00 TB shows. Plain
    // bytes carry no decimals.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 B"},
        {512, "512 B"},
        {1023, "1023 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1073741823, "1024.00 MB"},
        {1073741824, "1.00 GB"},
        {1099511627776, "1.00 TB"},
        {1099511627776 * 2048, "2048.00 TB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(AttachmentTile::formatAttachmentSize(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(AttachmentTileIcon, PicksThePictureForTheKind)
{
    // Either argument can select the voice picture: type "audio" with no extension, or an audio
    // extension with no type. Matching is case-sensitive, so "pdf" has a picture and "PDF" does
    // not. An empty result means that no bundled picture applies.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"audio", "", "assets/Icons/voicerecord.png"},
        {"", "m4a", "assets/Icons/voicerecord.png"},
        {"", "mp3", "assets/Icons/voicerecord.png"},
        {"application", "audio", "assets/Icons/voicerecord.png"},
        {"application", "pdf", "assets/Icons/pdf.png"},
        {"application", "PDF", ""},
        {"application", "docs", "assets/Icons/word.png"},
        {"application", "docx", "assets/Icons/word.png"},
        {"application", "doc", "assets/Icons/word.png"},
        {"application", "ppt", "assets/Icons/powerpoint.png"},
        {"application", "pptx", "assets/Icons/powerpoint.png"},
        {"application", "xls", "assets/Icons/excel.png"},
        {"application", "xlsx", "assets/Icons/excel.png"},
        {"image", "image", ""},
        {"", "zip", ""},
    };
    for (const auto &[type, extension, asset] : cases) {
        EXPECT_EQ(AttachmentTile::iconFor(QString::fromUtf8(type), QString::fromUtf8(extension)),
                  QString::fromUtf8(asset))
            << type << " " << extension;
    }
}

TEST(AttachmentTileFailure, ExplainsWhatTheUploadReturned)
{
    const QString limit = QStringLiteral("The field file exceeds its maximum permitted size of %1 bytes.");
    struct Case
    {
        // Holds whatever the upload left behind: server text, a bool false, or nothing at all.
        QVariant status;
        bool field;
        QString message;
    };
    // The byte limit is divided by 1,000,000, not 1,048,576: 10485760 becomes 10.48576, and a
    // whole result keeps one decimal, so 2000000 becomes 2.0. The closing full stop is dropped as
    // well. The field flag changes the outcome for HTML replies, which are cut down to their
    // reason phrase only when it is true.
    const Case cases[] = {
        {limit.arg(10485760), false, QStringLiteral("The field file exceeds its maximum permitted size of 10.48576 mega bytes")},
        {limit.arg(2000000), true, QStringLiteral("The field file exceeds its maximum permitted size of 2.0 mega bytes")},
        // Too short to hold the limit, or no number where it belongs: shown as sent.
        {QStringLiteral("The field file exceeds its maximum permitted size of"), false,
         QStringLiteral("The field file exceeds its maximum permitted size of")},
        {limit.arg(QStringLiteral("many")), false, limit.arg(QStringLiteral("many"))},
        {QStringLiteral("<html>413 Request Entity Too Large</html>"), true, QStringLiteral("Request Entity Too Large")},
        {QStringLiteral("<html>413 Request Entity Too Large</html>"), false,
         QStringLiteral("<html>413 Request Entity Too Large</html>")},
        {QStringLiteral("Forbidden"), true, QStringLiteral("Forbidden")},
        {QVariant(false), false, QStringLiteral("Internet error")},
        {QVariant(), true, QStringLiteral("Attachment failed to upload")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AttachmentTile::failureMessage(c.status, c.field), c.message) << c.status.toString().toStdString();
}

// One row of tile inputs followed by the expected results. Rows are filled by position, so
// reordering members of the same type would still compile but swap their meanings.
struct ControlCase
{
    const char *label;
    bool field;
    const char *type;
    const char *extension;
    QVariant status;
    bool uploading;
    // True for a failed upload too; the status tells the outcomes apart. With this flag set, 200
    // yields the done mark and the text "no" yields the failure mark.
    bool uploaded;
    bool canDelete;
    bool canEdit;
    AttachmentTile::Preview preview;
    bool edit, remove, play, done, failure;
};

TEST(AttachmentTileControls, FollowTheLayoutAndTheUploadState)
{
    using P = AttachmentTile::Preview;
    // While uploading, every control is hidden whatever the permissions say. After a 200 the sheet
    // drops edit and delete, whereas the field keeps both. Permission to edit is not enough by
    // itself: the sheet video, voice note and zip rows allow editing yet show no edit control. A
    // type of "image" with extension "mp4" falls back to the document icon.
    const ControlCase cases[] = {
        {"sheet photo before upload", false, "image", "image", {}, false, false, true, true, P::Photo, true, true, false, false, false},
        {"sheet photo without an editor", false, "image", "image", {}, false, false, true, false, P::Photo, false, true, false, false, false},
        {"sheet photo uploading", false, "image", "image", {}, true, false, true, true, P::Photo, false, false, false, false, false},
        {"sheet photo uploaded", false, "image", "image", 200, false, true, true, true, P::Photo, false, false, false, true, false},
        {"sheet photo failed", false, "image", "image", QStringLiteral("no"), false, true, true, true, P::Photo, true, true, false, false, true},
        {"sheet mp4 image", false, "image", "mp4", {}, false, false, true, true, P::DocumentIcon, true, true, false, false, false},
        {"sheet video", false, "video", "mp4", {}, false, false, true, true, P::VideoFrame, false, true, true, false, false},
        {"sheet voice note", false, "audio", "m4a", {}, false, false, true, true, P::Asset, false, true, false, false, false},
        {"sheet document", false, "application", "zip", {}, false, false, true, true, P::DocumentIcon, false, true, false, false, false},
        {"field uploaded keeps delete", true, "image/png", "png", 200, false, true, true, true, P::Photo, true, true, false, true, false},
        {"field without actions", true, "image/png", "png", {}, false, false, false, false, P::Photo, false, false, false, false, false},
        {"field video", true, "video/mp4", "mp4", {}, false, false, true, false, P::VideoFrame, false, true, true, false, false},
        {"field uploading", true, "application", "pdf", {}, true, false, true, true, P::Asset, false, false, false, false, false},
    };
    for (const ControlCase &c : cases) {
        // A new tile per row keeps state from one case out of the next.
        AttachmentTile tile;
        tile.setIsNotBottomSheet(c.field);
        tile.setType(QString::fromUtf8(c.type));
        tile.setExtension(QString::fromUtf8(c.extension));
        tile.setUploadStatus(c.status);
        tile.setUploading(c.uploading);
        tile.setUploaded(c.uploaded);
        tile.setCanDelete(c.canDelete);
        tile.setCanEdit(c.canEdit);
        EXPECT_EQ(tile.preview(), c.preview) << c.label;
        EXPECT_EQ(tile.showsEdit(), c.edit) << c.label;
        EXPECT_EQ(tile.showsDelete(), c.remove) << c.label;
        EXPECT_EQ(tile.showsPlay(), c.play) << c.label;
        EXPECT_EQ(tile.showsDone(), c.done) << c.label;
        EXPECT_EQ(tile.showsFailure(), c.failure) << c.label;
    }
}

TEST(AttachmentTileFile, ReadsTheLengthUnlessGivenAndOpensTheRealPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep/er/notes.txt"));
    // Opening a file for writing does not create its parent directories, so they must exist first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    // Closing flushes the buffered bytes, so the length on disk is 2048 before the tile reads it.
    file.close();

    // The lookup returns its fallback argument, so dialog texts do not depend on any loaded
    // translation.
    Dialogs dialogs([](const QString &, const QString &fallback) { return fallback; }, nullptr);
    RecordingFileOpener opener;
    AttachmentTile tile(dialogs, opener);
    tile.setFile(path);
    EXPECT_EQ(tile.sizeText(), QStringLiteral("2.00 KB"));
    // An explicit size wins over the 2048 bytes measured from the file.
    tile.setFileSize(512);
    EXPECT_EQ(tile.sizeText(), QStringLiteral("512 B"));

    tile.openFile();
    // A file moved away is still asked for by its own path, never a shortened one.
    ASSERT_TRUE(QFile::remove(path));
    tile.openFile();
    // Both requests must be recorded, including the one made after the file was removed.
    EXPECT_EQ(opener.opened, (QStringList{path, path}));
}

TEST(AttachmentTileFile, TheFailureMarkOpensTheAlert)
{
    Dialogs dialogs([](const QString &, const QString &fallback) { return fallback; }, nullptr);
    RecordingFileOpener opener;
    AttachmentTile tile(dialogs, opener);
    tile.setIsNotBottomSheet(true);
    tile.setUploaded(true);
    // A bool false with the field flag set gives the upload message; the same status without the
    // flag gives "Internet error".
    tile.setUploadStatus(QVariant(false));
    tile.explainFailure();
    EXPECT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.message(), QStringLiteral("Attachment failed to upload"));
    // An empty cancel label means the alert offers no second choice; submitting it is enough to
    // close it.
    EXPECT_EQ(dialogs.cancelLabel(), QString());
    dialogs.submit();
    EXPECT_FALSE(dialogs.isOpen());
}

} // namespace
