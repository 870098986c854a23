/*
 * Pins down the formats that both sides of a share hand-off have to agree on: the JSON of media
 * records, the opening URL, the names and durations given to copies, and the folders with their
 * modes. A record passes through toJson and fromJson alone and through encodeList and decodeList
 * in a list, while parse reads back what openingUrl builds. containerFileName also depends on what
 * the container already holds, and the paths from SharePlaces on the XDG variables, so those cases
 * prepare a scratch folder first.
 */
#include "platform/share_handoff/share_names.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"
#include "platform/share_handoff/shared_media_file.h"

#include "support/scoped_env.h"

#include <boost/json.hpp>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Throws on malformed JSON, so a mistyped literal fails the test instead of passing for an empty
// value.
boost::json::value parsed(const char *text)
{
    return boost::json::parse(text);
}

TEST(SharedMediaFileTest, WritesOnlyTheKeysItHas)
{
    struct Case
    {
        SharedMediaFile file;
        const char *json;
    };
    // The type is written as a number: 0 for an image, 1 for a video, 2 for a file. A field
    // without a value leaves its key out altogether; it is not written as null.
    const Case cases[] = {
        {{QStringLiteral("file:///c/a.png"), std::nullopt, std::nullopt, SharedMediaType::image},
         R"({"path":"file:///c/a.png","type":0})"},
        {{QStringLiteral("file:///c/b.mp4"), QStringLiteral("file:///c/Yi5tcDQ.jpg"), 12346, SharedMediaType::video},
         R"({"path":"file:///c/b.mp4","thumbnail":"file:///c/Yi5tcDQ.jpg","duration":12346,"type":1})"},
        {{QStringLiteral("file:///c/%22q%22%20\\.pdf"), std::nullopt, std::nullopt, SharedMediaType::file},
         R"({"path":"file:///c/%22q%22%20\\.pdf","type":2})"},
        // A video without a frame goes without a thumbnail; one of no known length without a duration.
        {{QStringLiteral("file:///c/\"é\".mp4"), std::nullopt, std::nullopt, SharedMediaType::video},
         R"({"path":"file:///c/\"é\".mp4","type":1})"},
    };
    for (const Case &c : cases) {
        // Compared as parsed values, so the order of keys and the style of escaping do not matter
        // here. The exact bytes are checked after the loop.
        EXPECT_EQ(boost::json::value(c.file.toJson()), parsed(c.json)) << c.json;
        EXPECT_EQ(SharedMediaFile::fromJson(parsed(c.json)), c.file) << c.json;
        // The same record twice shows that a list keeps duplicates.
        EXPECT_EQ(SharedMediaFile::decodeList(SharedMediaFile::encodeList({c.file, c.file})),
                  (QList<SharedMediaFile>{c.file, c.file}));
    }
    EXPECT_EQ(SharedMediaFile::encodeList({cases[0].file}), QByteArray(R"([{"path":"file:///c/a.png","type":0}])"));
    // No records still make a JSON array, not an empty text.
    EXPECT_EQ(SharedMediaFile::encodeList({}), QByteArray("[]"));
}

TEST(SharedMediaFileTest, RefusesWhatIsNotARecord)
{
    // A record needs a path that is a string and a type that is a whole number from 0 to 2. So 3
    // and -1 are out of range, 1.5 is not whole and "0" is a string; an array or a bare string is
    // no record at all.
    for (const char *json : {R"({"path":"file:///a","type":3})", R"({"path":"file:///a","type":-1})",
                             R"({"path":"file:///a","type":"0"})", R"({"path":"file:///a","type":1.5})",
                             R"({"path":"file:///a"})", R"({"type":0})", R"({"path":7,"type":0})",
                             R"({"path":null,"type":0})", R"([])", R"("file:///a")"})
        EXPECT_EQ(SharedMediaFile::fromJson(parsed(json)), std::nullopt) << json;

    // Optional keys of another kind count as absent; a whole decimal is a duration.
    const auto read = SharedMediaFile::fromJson(parsed(R"({"path":"p","thumbnail":null,"duration":"9","type":1})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->thumbnail, std::nullopt);
    EXPECT_EQ(read->duration, std::nullopt);
    // 1500.0 is parsed as a floating-point number but has no fraction, so it is accepted as 1500,
    // unlike the string "9" above.
    EXPECT_EQ(SharedMediaFile::fromJson(parsed(R"({"path":"p","duration":1500.0,"type":1})"))->duration, 1500);
}

TEST(SharedMediaFileTest, AListSkipsTheEntriesThatDoNotRead)
{
    // Of the four entries the second has an unknown type and the third is no object. Both are
    // skipped without spoiling the rest, so the fourth ends up at index 1.
    const QList<SharedMediaFile> files = SharedMediaFile::decodeList(
        R"([{"path":"file:///c/a.png","type":0},{"path":"file:///c/b","type":3},7,{"path":"file:///c/c.pdf","type":2}])");
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).path, QStringLiteral("file:///c/a.png"));
    EXPECT_EQ(files.at(1).type, SharedMediaType::file);
    // Empty text, broken JSON and JSON that is not an array give the same empty list, so a parse
    // error must not escape from decodeList.
    for (const QByteArray &text : {QByteArray(), QByteArray("{}"), QByteArray("[{"), QByteArray("null")})
        EXPECT_TRUE(SharedMediaFile::decodeList(text).isEmpty()) << text.constData();
}

TEST(ShareUrlTest, NamesTheKeyAndTheForm)
{
    const QString app = QStringLiteral("io.trelliq.Trelliq");
    EXPECT_EQ(ShareUrl::openingUrl(app, RedirectType::media), QStringLiteral("ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#media"));
    EXPECT_EQ(ShareUrl::openingUrl(app, RedirectType::text), QStringLiteral("ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#text"));
    EXPECT_EQ(ShareUrl::openingUrl(app, RedirectType::file), QStringLiteral("ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#file"));
    for (const RedirectType type : {RedirectType::media, RedirectType::text, RedirectType::file})
        EXPECT_EQ(ShareUrl::parse(app, ShareUrl::openingUrl(app, type)), type);

    struct Case
    {
        const char *url;
        std::optional<RedirectType> form;
    };
    // Case is ignored up to the # but not after it: SHAREKEY#text is read, #MEDIA is not. The id
    // and the key have to match as a whole, so an added s, a slash or a further .x is enough for a
    // refusal, and so is a second fragment.
    const Case cases[] = {
        {"sharemedia-io.trelliq.trelliq://dataurl=sharekey#file", RedirectType::file},
        {"SHAREMEDIA-IO.TRELLIQ.TRELLIQ://DATAURL=SHAREKEY#text", RedirectType::text},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#MEDIA", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#video", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey#media#text", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=OtherKey#media", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKeys#media", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq://dataUrl=ShareKey/#media", std::nullopt},
        {"ShareMedia-io.other.App://dataUrl=ShareKey#media", std::nullopt},
        {"ShareMedia-io.trelliq.Trelliq.x://dataUrl=ShareKey#media", std::nullopt},
        {"file:///tmp/a.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShareUrl::parse(app, QString::fromUtf8(c.url)), c.form) << c.url;
    // The address fits the pattern for an empty id, so comparing the two is not enough: the empty
    // id has to be refused by itself.
    EXPECT_EQ(ShareUrl::parse(QString(), QStringLiteral("ShareMedia-://dataUrl=ShareKey#media")), std::nullopt);
}

TEST(ShareNamesTest, ContainerFileNames)
{
    QTemporaryDir container;
    ASSERT_TRUE(container.isValid());
    // These files occupy names. With photo.png and photo-2.png there, the next free one is
    // photo-3.png, and notes shows where the number goes when there is no extension.
    QFile taken(container.filePath(QStringLiteral("photo.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The temporary QFile creates the file on opening and closes it at the end of the statement.
    QFile(container.filePath(QStringLiteral("photo-2.png"))).open(QIODevice::WriteOnly);
    QFile(container.filePath(QStringLiteral("notes"))).open(QIODevice::WriteOnly);

    struct Case
    {
        QString source;
        QString name;
    };
    // Slashes and control characters are removed wherever they stand, dots and dashes only at the
    // start. "../../etc/passwd" without its slashes is "....etcpasswd", and without the leading
    // dots "etcpasswd". Stripping the start first would leave dots behind, as the first slash
    // would end it. The cleaned name is then compared with the files in the container.
    const Case cases[] = {
        {QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
        {QStringLiteral("Снимок экрана.png"), QStringLiteral("Снимок экрана.png")},
        {QStringLiteral("-x"), QStringLiteral("x")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("--.-a.txt"), QStringLiteral("a.txt")},
        {QStringLiteral("a\nb\tc\x7f.txt"), QStringLiteral("abc.txt")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd")},
        {QStringLiteral("photo.png"), QStringLiteral("photo-3.png")},
        {QStringLiteral("notes"), QStringLiteral("notes-2")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShareNames::containerFileName(c.source, SharedMediaType::file, container.path()), c.name) << c.source.toStdString();

    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.(PNG|MP4|TXT)$"));
    // Nothing is left of these sources after cleaning, so the name is a UUID, and the extension,
    // in capitals, follows from the media type.
    for (const QString &source : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("/"), QStringLiteral("\n")}) {
        EXPECT_TRUE(uuid.match(ShareNames::containerFileName(source, SharedMediaType::image, container.path())).hasMatch());
        EXPECT_TRUE(ShareNames::containerFileName(source, SharedMediaType::image, container.path()).endsWith(QStringLiteral(".PNG")));
        EXPECT_TRUE(ShareNames::containerFileName(source, SharedMediaType::video, container.path()).endsWith(QStringLiteral(".MP4")));
        EXPECT_TRUE(ShareNames::containerFileName(source, SharedMediaType::file, container.path()).endsWith(QStringLiteral(".TXT")));
    }
    // Equal arguments must give different names here, so the fallback cannot be derived from the
    // source.
    EXPECT_NE(ShareNames::containerFileName(QString(), SharedMediaType::image, container.path()),
              ShareNames::containerFileName(QString(), SharedMediaType::image, container.path()));

    // A link left in the container, even one that points nowhere, takes its name.
    ASSERT_TRUE(QFile::link(container.filePath(QStringLiteral("nowhere")), container.filePath(QStringLiteral("link.png"))));
    // QFile::exists follows links and reports false for one that points nowhere, so it alone would
    // call this name free. The link itself has to be noticed.
    EXPECT_EQ(ShareNames::containerFileName(QStringLiteral("link.png"), SharedMediaType::image, container.path()), QStringLiteral("link-2.png"));
}

TEST(ShareNamesTest, ThumbnailNamesAndDurations)
{
    // The whole file name is encoded, extension included. The 7 bytes of abc.mp4 would end in two
    // = signs, which are dropped, while the 5 bytes of a.mp4 end in a single one, which stays.
    EXPECT_EQ(ShareNames::thumbnailName(QStringLiteral("abc.mp4")), QStringLiteral("YWJjLm1wNA.jpg"));
    EXPECT_EQ(ShareNames::thumbnailName(QStringLiteral("a.mp4")), QStringLiteral("YS5tcDQ=.jpg"));
    // Standard Base64 would give "Pz8/Lm1wNA": a "/" that names a folder.
    EXPECT_EQ(ShareNames::thumbnailName(QStringLiteral("???.mp4")), QStringLiteral("Pz8_Lm1wNA.jpg"));
    // The other character that differs from standard Base64: a + becomes a -.
    EXPECT_EQ(ShareNames::thumbnailName(QStringLiteral("~~~.mp4")), QStringLiteral("fn5-Lm1wNA.jpg"));

    struct Case
    {
        double seconds;
        std::optional<qint64> milliseconds;
    };
    // Seconds become whole milliseconds, with halves rounded away from zero: 12.3456 s is 12345.6
    // ms and gives 12346, 0.0005 gives 1 and -0.0005 gives -1. NaN, infinity and 1e300, which is
    // far beyond the range of qint64, have no duration.
    const Case cases[] = {
        {12.3456, 12346}, {0.0005, 1}, {0.0004, 0}, {0.0, 0}, {3600.0, 3600000}, {-0.0005, -1},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt}, {std::numeric_limits<double>::infinity(), std::nullopt},
        {1e300, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShareNames::durationMillis(c.seconds), c.milliseconds) << c.seconds;
}

// Permission bits of the path itself, without following a link. A failed lookup gives -1, which no
// real mode equals.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

TEST(SharePlacesTest, TheContainerAndTheDefaultsAreTheUsersAlone)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Both variables have to be set before the paths are asked for, since the expected ones start
    // in these folders.
    const testing_support::ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    const testing_support::ScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    const QString app = QStringLiteral("io.trelliq.Trelliq");
    EXPECT_EQ(SharePlaces::groupId(app), QStringLiteral("group.io.trelliq.Trelliq"));
    // The second argument becomes a folder level of its own above the group's folder; the path of
    // the defaults does not contain it.
    const QString container = SharePlaces::containerPath(app, QStringLiteral("talpen"));
    EXPECT_EQ(container, home.filePath(QStringLiteral("data/Trelliq/talpen/group.io.trelliq.Trelliq")));
    EXPECT_EQ(SharePlaces::defaultsPath(app), home.filePath(QStringLiteral("config/Trelliq/group.io.trelliq.Trelliq.conf")));

    ASSERT_TRUE(SharePlaces::makePrivateFolder(container));
    // Each level made on the way has to be closed, not just the last. The data folder did not
    // exist either, so it is among them.
    for (const char *folder : {"data", "data/Trelliq", "data/Trelliq/talpen", "data/Trelliq/talpen/group.io.trelliq.Trelliq"})
        EXPECT_EQ(modeOf(home.filePath(QString::fromLatin1(folder))), 0700) << folder;
    // PrivateFolder::ensure refuses a folder it finds open to others; makePrivateFolder instead
    // tightens its mode and succeeds.
    ASSERT_EQ(::chmod(QFile::encodeName(container).constData(), 0755), 0);
    EXPECT_TRUE(SharePlaces::makePrivateFolder(container));
    EXPECT_EQ(modeOf(container), 0700) << "an open container is closed again";

    QFile file(container + QStringLiteral("/a.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Changes the mode of a file that is already there. It does not create one, so a missing path
    // gives false.
    ASSERT_TRUE(SharePlaces::makePrivateFile(file.fileName()));
    EXPECT_EQ(modeOf(file.fileName()), 0600);
    EXPECT_FALSE(SharePlaces::makePrivateFile(container + QStringLiteral("/missing")));

    // A link or a file where the container should be is no container.
    ASSERT_TRUE(QFile::link(container, home.filePath(QStringLiteral("link"))));
    // The link leads to a container that was accepted above, so a check that followed it would
    // succeed.
    EXPECT_FALSE(SharePlaces::makePrivateFolder(home.filePath(QStringLiteral("link"))));
    EXPECT_FALSE(SharePlaces::makePrivateFolder(file.fileName()));
    EXPECT_FALSE(SharePlaces::makePrivateFolder(QString()));
}

} // namespace
