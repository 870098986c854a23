/*
 * Builds real files in a temporary folder and checks what ShareTiles makes of their paths, then
 * checks its texts for several counts. The files have to exist on disk, because tileFor returns an
 * empty optional for a path that names no file. The text checks touch no files, so they run as
 * plain tests without the fixture.
 */
#include "screens/share_screen/share_tiles.h"

#include "support/temp_dir_test.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ShareTilesTest : public testing_support::TempDirTest
{
protected:
    // Creates missing parent folders first, so "v1.2/notes" works as a relative path. The default
    // content is five bytes long, which is the fileSize the tile checks expect. The local QFile is
    // closed on return, so the content is written out before a caller uses the path.
    QString file(const QString &relative, const QByteArray &content = "12345")
    {
        const QString at = path(relative);
        QDir().mkpath(QFileInfo(at).absolutePath());
        QFile out(at);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return at;
    }
};

struct TileCase
{
    const char *relative;
    // A null QString compares equal to an empty one, so rows with QString() accept either.
    QString kind;
    // The last suffix only, with its case kept: "backup.tar.gz" gives "gz" and "clip.MP4" gives
    // "MP4".
    QString type;
};

TEST_F(ShareTilesTest, EachReadableFileGetsItsKindTypeNameAndSize)
{
    const TileCase cases[] = {
        {"shot.png", QStringLiteral("image"), QStringLiteral("png")},
        {"clip.MP4", QStringLiteral("video"), QStringLiteral("MP4")},
        {"report.pdf", QStringLiteral("application"), QStringLiteral("pdf")},
        {"backup.tar.gz", QStringLiteral("application"), QStringLiteral("gz")},
        // No "." in the name: no type, and no MIME type known from the name.
        {"scan0001", QString(), QString()},
        // The folder's dots are not the file's.
        {"v1.2/notes", QString(), QString()},
    };
    for (const TileCase &c : cases) {
        const QString at = file(QString::fromUtf8(c.relative));
        const std::optional<PickedAttachment> tile = ShareTiles::tileFor(at);
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(tile) << c.relative;
        EXPECT_EQ(tile->file, at) << c.relative;
        EXPECT_EQ(tile->name, QFileInfo(at).fileName()) << c.relative;
        EXPECT_EQ(tile->type, c.type) << c.relative;
        EXPECT_EQ(tile->fileSize, 5) << c.relative;
        EXPECT_EQ(tile->kind, c.kind) << c.relative;
    }
}

TEST_F(ShareTilesTest, PathsAreUsedAsDeliveredAndOnlyReadableFilesGetATile)
{
    // A folder named "path" stays in the path.
    const QString inPath = file(QStringLiteral("path/photo.jpg"));
    ASSERT_TRUE(ShareTiles::tileFor(inPath));
    EXPECT_EQ(ShareTiles::tileFor(inPath)->file, inPath);
    EXPECT_FALSE(ShareTiles::tileFor(path(QStringLiteral("photo.jpg")))) << "the path without \"path/\" names nothing";
    EXPECT_FALSE(ShareTiles::tileFor(path(QStringLiteral("path")))) << "a folder";
    EXPECT_FALSE(ShareTiles::tileFor(QStringLiteral("https://jira.example.com/browse/TRL-1"))) << "a shared link";
    EXPECT_FALSE(ShareTiles::tileFor(QString()));
}

TEST(ShareTilesTexts, CountAndAttachTextsFollowTheCount)
{
    const struct
    {
        qsizetype count;
        const char *counted;
        const char *attach;
        const char *attached;
    } cases[] = {{1, "1 item", "Attach 1 file to ", "Attached 1 file to TRL-7"},
                 {2, "2 items", "Attach 2 files to ", "Attached 2 files to TRL-7"},
                 {12, "12 items", "Attach 12 files to ", "Attached 12 files to TRL-7"}};
    for (const auto &c : cases) {
        EXPECT_EQ(ShareTiles::countText(c.count), QString::fromUtf8(c.counted));
        EXPECT_EQ(ShareTiles::attachText(c.count), QString::fromUtf8(c.attach));
        EXPECT_EQ(ShareTiles::attachedText(c.count, QStringLiteral("TRL-7")), QString::fromUtf8(c.attached));
    }
}

} // namespace
