/*
 * Checks the rules that decide how an issue's attachments are shown: how many tiles fit, which
 * icon or preview a file gets, which address and headers fetch its media, and which entries of a
 * JSON list count as attachments. The rules are free functions that work on their arguments alone,
 * so each test is mostly a table of inputs and expected results, with no order of calls between
 * them. An empty string in a table stands for no text, no icon or no access.
 */
#include "core_widgets/attachments/issue_attachment_rules.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

namespace rules = issue_attachment_rules;

TEST(IssueAttachmentRules, PlacesOfTheField)
{
    struct Case
    {
        int count;
        int tiles;
        const char *more;
        int gridHeight;
    };
    // Up to nine attachments are all shown. From ten on there are eight tiles, and the ninth place
    // holds the number left over: 12 attachments give 8 tiles and "4 +". The height grows with
    // each started row of three, stays at three rows from seven on, and an empty field is still
    // one row high.
    const Case cases[] = {
        {0, 0, "", 145}, {1, 1, "", 145},   {3, 3, "", 145},    {4, 4, "", 275},     {6, 6, "", 275},
        {7, 7, "", 415}, {9, 9, "", 415},   {10, 8, "2 +", 415}, {12, 8, "4 +", 415}, {20, 8, "12 +", 415},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rules::shownTiles(c.count), c.tiles) << c.count;
        EXPECT_EQ(rules::moreText(c.count), QString::fromLatin1(c.more)) << c.count;
        EXPECT_EQ(rules::gridHeight(c.count), c.gridHeight) << c.count;
    }
}

TEST(IssueAttachmentRules, TypeIconsOfBothTiles)
{
    struct Case
    {
        const char *mimeType;
        const char *content;
        const char *fileName;
        const char *details;
        const char *list;
    };
    const char *const spreadsheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    // The MIME type decides where it says enough. For a general type such as
    // application/octet-stream the extension counts, and either the content address or the file
    // name can supply it: "x" with memo.m4a and song.mp3 with "song" are both voice records. The
    // two tiles may differ, as with application/msword, which has an icon only in the details
    // tile.
    const Case cases[] = {
        {"application/pdf", "/secure/attachment/1/a.pdf", "a.pdf", "pdf", "pdf"},
        {"application/vnd.ms-powerpoint.presentation", "", "deck", "powerpoint", "powerpoint"},
        // Both words: the details tile asks for sheets first, the list tile for documents.
        {spreadsheet, "", "budget.xlsx", "excel", "word"},
        {"application/msword", "", "letter.doc", "word", ""},
        {"audio/ogg", "", "note.ogg", "voicerecord", "voicerecord"},
        {"application/octet-stream", "/secure/attachment/2/memo.m4a", "memo.m4a", "voicerecord", "voicerecord"},
        {"application/octet-stream", "/secure/attachment/3/x", "memo.m4a", "voicerecord", "voicerecord"},
        {"application/octet-stream", "/secure/attachment/4/song.mp3", "song", "voicerecord", "voicerecord"},
        {"application/octet-stream", "/secure/attachment/5/data.bin", "data.bin", "", ""},
        {"text/plain", "/secure/attachment/6/notes.txt", "notes.txt", "", ""},
    };
    // An empty name becomes a null string instead of a path without a file name; Qt compares null
    // and empty strings as equal, so either form of no icon matches.
    const auto iconPath = [](const char *name) {
        return *name ? QStringLiteral("assets/Icons/%1.png").arg(QString::fromLatin1(name)) : QString();
    };
    for (const Case &c : cases) {
        const QString mime = QString::fromLatin1(c.mimeType);
        const QString content = QString::fromLatin1(c.content);
        const QString name = QString::fromLatin1(c.fileName);
        EXPECT_EQ(rules::iconFor(rules::Tile::Details, mime, content, name), iconPath(c.details)) << c.mimeType << " " << c.fileName;
        EXPECT_EQ(rules::iconFor(rules::Tile::List, mime, content, name), iconPath(c.list)) << c.mimeType << " " << c.fileName;
    }
}

TEST(IssueAttachmentRules, PreviewsByKind)
{
    struct Case
    {
        const char *mimeType;
        const char *fileName;
        rules::Preview preview;
        bool play;
    };
    // Any video here gets a frame as its preview, but the play sign appears for MP4 and not for
    // QuickTime. The audio file has a general MIME type and an empty content address, so its type
    // icon comes from the file name alone.
    const Case cases[] = {
        {"image/png", "image.png", rules::Preview::Picture, false},
        {"video/mp4", "clip.mp4", rules::Preview::VideoFrame, true},
        {"video/quicktime", "clip.mov", rules::Preview::VideoFrame, false},
        {"application/pdf", "a.pdf", rules::Preview::TypeIcon, false},
        {"application/octet-stream", "memo.m4a", rules::Preview::TypeIcon, false},
        {"text/plain", "notes.txt", rules::Preview::DocumentIcon, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rules::previewOf(rules::Tile::Details, QString::fromLatin1(c.mimeType), QString(),
                                   QString::fromLatin1(c.fileName)),
                  c.preview)
            << c.mimeType;
        EXPECT_EQ(rules::showsPlay(QString::fromLatin1(c.mimeType)), c.play) << c.mimeType;
    }
}

// Only the parts the access rule depends on can be varied. The default file id is a plain one, so
// a test sets it just to check how unusual ids are treated.
model::Attachment mediaAttachment(const char *base, const char *mimeType, const char *fileId = "f-1")
{
    return model::Attachment::fromJson(boost::json::object{
        {"id", "7"}, {"filename", "shot.png"}, {"size", 3}, {"mimeType", mimeType},
        {"mediaClientConfig", {{"clientId", "client"}, {"mediaBaseUrl", base}, {"mediaJwtToken", "jwt"}, {"fileId", fileId}}}});
}

TEST(IssueAttachmentRules, MediaAccessOnlyOverHttps)
{
    struct Case
    {
        const char *base;
        const char *mimeType;
        const char *fileId;
        const char *url;
    };
    // A slash at the end of the base address is not doubled, and a path such as /api is kept. The
    // last segment follows the MIME type whatever its case: image/PNG gives image.png, and
    // image/jpeg gives image.jpg.
    const Case cases[] = {
        {"https://media.example.net", "image/png", "f-1", "https://media.example.net/file/f-1/artifact/image.png/binary"},
        {"https://media.example.net/", "image/PNG", "f-1", "https://media.example.net/file/f-1/artifact/image.png/binary"},
        {"https://media.example.net/api", "image/jpeg", "f-1", "https://media.example.net/api/file/f-1/artifact/image.jpg/binary"},
        // The token never travels in the clear, nor to a path outside the file's.
        {"http://media.example.net", "image/png", "f-1", ""},
        {"ftp://media.example.net", "image/png", "f-1", ""},
        {"", "image/png", "f-1", ""},
        {"https://media.example.net", "image/png", "../../other", ""},
    };
    for (const Case &c : cases) {
        const auto access = rules::mediaAccess(mediaAttachment(c.base, c.mimeType, c.fileId));
        // An empty expected address means that access must be refused. The loop moves on here
        // because there is then no access object to read below.
        if (!*c.url) {
            EXPECT_FALSE(access) << c.base;
            continue;
        }
        ASSERT_TRUE(access) << c.base;
        EXPECT_EQ(access->url.toString(), QString::fromLatin1(c.url));
        EXPECT_EQ(access->headers.value(QStringLiteral("Authorization")), QStringLiteral("Bearer jwt"));
        EXPECT_EQ(access->headers.value(QStringLiteral("X-Client-Id")), QStringLiteral("client"));
    }
    // An attachment without any media configuration has no access either, and asking for it must
    // not fail.
    EXPECT_FALSE(rules::mediaAccess(model::Attachment::fromJson(boost::json::object{{"id", "8"}, {"size", 1}})));
}

TEST(IssueAttachmentRules, ReadsTheEntriesOfAList)
{
    // Two entries are left out: the plain string, and the object whose size is text instead of a
    // number. The last one has no file name and is still read. The others keep their order, so ids
    // 1 and 3 remain.
    const boost::json::value list = boost::json::parse(R"([{"id":"1","size":2,"filename":"a.txt"},
        "not an attachment", {"id":"2","size":"large"}, {"id":"3","size":5}])");
    const QList<model::Attachment> read = rules::attachmentsOf(list);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).id, QStringLiteral("1"));
    EXPECT_EQ(read.at(1).id, QStringLiteral("3"));
    // JSON null in place of a list gives an empty list, not an error.
    EXPECT_TRUE(rules::attachmentsOf(boost::json::value(nullptr)).isEmpty());
}

} // namespace
