/*
 * Loads a small QML page with the editor into a window, hands it documents made of embeds and
 * checks what the controller, its EmbedMedia and the fake HTTP servers saw. The fixture prepares
 * services and a temporary home folder; a test writes its files and routes, calls show(), connects
 * signal spies and then taps embeds by mouse or by text position. Fetching and decoding finish on
 * the event loop and are awaited with waitUntil, while a refused address is checked right after
 * the tap. One test needs no window and checks the sizes of a video embed's frame from literal
 * numbers.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/editor/embed_media.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"
#include "core_widgets/rich_text/video_embed_frame.h"
#include "platform/url_opener.h"

#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/recording_url_opener.h"
#include "support/rest/api_test_fixture.h"
#include "support/temp_dir_test.h"
#include "support/theme_scope.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// Static QML plugins have to be named in the executable. Without these lines the linker may drop
// them, and the page's import of Trelliq.RichTextEditor would find no types.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_RichTextEditorPlugin)

// The embeds of an editor with their media: pictures and videos only through
// the account's client (its credential to its own site alone), local files
// only from the app's folders and only those the editor wrote for its document,
// YouTube links outside the app, one voice-note play state per editor.
namespace {

using testing_support::waitUntil;

// The alias makes the controller a property of the root item, which show() reads by name; an id
// inside the page cannot be reached from C++.
const char *const mediaPage = R"(
import QtQuick
import Trelliq.RichTextEditor

Item {
    property alias controller: rich
    RichTextController { id: rich }
    MyQuillEditor { anchors.fill: parent; controller: rich }
}
)";

// Encodes a filled picture in memory. Tests recognise a picture by its size: in the first one 40
// by 20 came from the account's site and 30 by 30 from the cache folder.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Sets the body and the Content-Type alone, so the status stays at what FakeResponse starts with.
fake_jira::FakeResponse fileAnswer(const QByteArray &body, const QByteArray &type)
{
    fake_jira::FakeResponse answer;
    answer.body = body;
    answer.headers.append({"Content-Type", type});
    return answer;
}

// GoogleTest builds a new fixture object for each test, so window, engine and temporary home start
// fresh. The page is not made in SetUp but by show(), after the test has written the files and
// registered the routes its embeds refer to.
class RichTextEditorMedia : public ApiTestFixture
{
protected:
    // The graphics API must be chosen before the first Quick window is constructed. The window is
    // a member of the fixture, so SetUp would already be too late and the choice is made once for
    // the suite.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ApiTestFixture::SetUp();
        // The image loader gets the fixture's own api, so that picture requests run through the
        // client whose calls the fake servers record. The services are in place before show()
        // creates a page that may look them up.
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, std::make_shared<MemoryKeyValueStore>(), std::make_shared<ImageLoader>(api)));
        // api already has an owner, so this shared pointer gets a deleter that does nothing; the
        // default one would delete the object a second time.
        theme.services.registerSingleton<ApiService>(std::shared_ptr<ApiService>(&api, [](ApiService *) {}));
        theme.services.registerSingleton<UrlOpener>(urls);
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // A copy fetched by an earlier test or run of the same address would be played without a fetch.
        ASSERT_TRUE(home.isValid());
        // The home folder is redirected before the cache location is asked for, because
        // writableLocation works out the path at the time of the call. Asked earlier, it would
        // name the user's real cache folder.
        savedHome = testing_support::pointHomeInto(home);
        cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        ASSERT_TRUE(QDir().mkpath(cache));
    }

    void TearDown() override
    {
        // The page goes first, while the redirected home and the base fixture's servers still
        // stand, so no item of the editor outlives the surroundings it was made in.
        page.reset();
        savedHome.restore();
        ApiTestFixture::TearDown();
    }

    /// The visible item of that name in the editor.
    QQuickItem *mediaItem(const QString &name, QQuickItem *from = nullptr) const
    {
        // Searches depth first through the visual children. A null result means that the item is
        // absent or hidden, since isVisible() also counts hidden parents. Without a start item the
        // search begins at the page, which must therefore exist.
        for (QQuickItem *child : (from ? from : page.get())->childItems()) {
            if (child->objectName() == name && child->isVisible())
                return child;
            if (QQuickItem *found = mediaItem(name, child))
                return found;
        }
        return nullptr;
    }

    /// The picture of a video overlay.
    static QObject *editorVideoOutput(QQuickItem *overlay)
    {
        // Goes through the QObject children at all depths. The class name is compared by a part of
        // it, because the C++ class behind the QML type VideoOutput has a longer name. Without
        // such an item the result is null.
        const QList<QQuickItem *> items = overlay->findChildren<QQuickItem *>();
        const auto output = std::find_if(items.begin(), items.end(), [](QQuickItem *item) {
            return QByteArray(item->metaObject()->className()).contains("VideoOutput");
        });
        return output == items.end() ? nullptr : *output;
    }

    void tapOn(QQuickItem *item)
    {
        // Taps at half the width but 40 below the top instead of at half the height. The scrub bar
        // lies under the picture, and at the default 200 by 112.5 a point 40 down is well inside
        // the picture.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, 40)).toPoint());
    }

    /// The editor showing `document`, with `ownFiles` as the files it attached for it.
    void show(const Delta &document, const QStringList &ownFiles = {})
    {
        // A failed ASSERT in here leaves this function alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null controller.
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(mediaPage, QUrl());
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        page.reset(qobject_cast<QQuickItem *>(component->create()));
        ASSERT_TRUE(page);
        // The parent item makes the page show in the window, but ownership stays with the
        // unique_ptr. That is why TearDown can destroy the page before the window.
        page->setParentItem(window.contentItem());
        window.resize(400, 600);
        page->setSize(window.size());
        window.show();
        // Taps are sent by scene position, so the page must be sized and the window exposed before
        // a test aims at an item.
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        controller = page->property("controller").value<RichTextController *>();
        ASSERT_TRUE(controller);
        // The files are kept before the document is set, so that a picture asked for by the first
        // drawing of the document already counts as the document's own.
        for (const QString &file : ownFiles)
            controller->editor().ownFiles().keep(file);
        controller->setDocument(document);
    }

    static Delta embeds(const QList<std::pair<const char *, QString>> &items)
    {
        // An embed takes one position in the text, so the item with index 0 is tapped with
        // tapEmbedAt(0), the next with 1, and with three items position 3 is the closing line
        // break. The kind becomes the JSON key, as in {"image": path}. An empty list leaves the
        // line break alone.
        Delta document;
        for (const auto &[kind, data] : items)
            document.push(boost::json::object{{kind, data.toStdString()}});
        document.push(QStringLiteral("\n"));
        return document;
    }

    QString cacheFile(const QString &name, const QByteArray &content)
    {
        // The file object closes at the end of this function, so the content is on disk before the
        // caller uses the path. A failed open is reported, and the path is returned all the same.
        const QString path = QDir(cache).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    ThemeScope theme;
    std::shared_ptr<RecordingUrlOpener> urls = std::make_shared<RecordingUrlOpener>();
    // Members are destroyed in reverse order. Page and component are declared after window and
    // engine, so they go first; items must not outlive the engine that made them.
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickItem> page;
    // Points into the page and is valid as long as that page lives; show() sets it.
    RichTextController *controller = nullptr;
    QTemporaryDir home;
    testing_support::SavedHome savedHome;
    QString cache;
};

TEST_F(RichTextEditorMedia, PicturesComeThroughTheAccountsClientAndLocalOnesOnlyFromTheAppsFolders)
{
    site->route("GET", QStringLiteral("/secure/attachment/10101/screen.png"),
                [](const auto &, const auto &) { return fileAnswer(pngBytes(40, 20), "image/png"); });
    foreign->server().route("GET", QStringLiteral("/pictures/cat.png"),
                            [](const auto &, const auto &) { return fileAnswer(pngBytes(10, 10), "image/png"); });
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("secret.png"));
    QFile secret(outside);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The file holds a proper picture, so a null result for it further down cannot come from
    // unreadable image data.
    secret.write(pngBytes(8, 8));
    secret.close();
    const QString own = siteUrl(QStringLiteral("/secure/attachment/10101/screen.png"));
    const QString other = foreignUrl(QStringLiteral("/pictures/cat.png"));
    const QString pasted = cacheFile(QStringLiteral("pasted.png"), pngBytes(30, 30));
    ASSERT_NO_FATAL_FAILURE(
        show(embeds({{"image", own}, {"image", other}, {"image", pasted}, {"image", outside}}), {pasted, outside}));

    EmbedMedia &media = controller->media();
    // picture() stays null until the image is there, so polling it is enough. The refused file is
    // looked at after the other three have arrived, which gave it the same time to load.
    ASSERT_TRUE(waitUntil([&] { return media.picture(own) && media.picture(other) && media.picture(pasted); }));
    EXPECT_EQ(media.picture(own)->size(), QSize(40, 20));
    EXPECT_EQ(media.picture(pasted)->size(), QSize(30, 30));
    EXPECT_EQ(media.picture(outside), nullptr) << "a file outside the app's folders is never read, not even an attached one";
    const auto asked = site->requestsTo(QStringLiteral("/secure/attachment/10101/screen.png"));
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().hasHeader("Authorization")) << "the account's own site gets its credential";
    EXPECT_FALSE(foreign->requests().isEmpty());
    // The foreign host getting no credential is checked after every test.
}

TEST_F(RichTextEditorMedia, AWebVideoPlaysInlineFromItsCopyAfterOneFetch)
{
    // The macro has to expand to a string literal, because it is joined to the file name at
    // compile time.
    QFile clipFile(QStringLiteral(RICH_TEXT_TEST_DATA_DIR "/clip.webm"));
    ASSERT_TRUE(clipFile.open(QIODevice::ReadOnly));
    const QByteArray clip = clipFile.readAll();
    // The route stays with the fixture's server beyond this function, so the bytes are captured by
    // value.
    site->route("GET", QStringLiteral("/secure/attachment/10200/clip.webm"),
                [clip](const auto &, const auto &) { return fileAnswer(clip, "video/webm"); });
    const QString address = siteUrl(QStringLiteral("/secure/attachment/10200/clip.webm"));
    Delta document = embeds({{"video", address}});
    ASSERT_NO_FATAL_FAILURE(show(document));
    // Connected after show(), which sets the controller, and before the tap, so that no signal is
    // missed.
    QSignalSpy ready(controller, &RichTextController::videoReady);
    EXPECT_EQ(controller->videoPlayer(address), nullptr) << "no player before the first tap";

    QQuickItem *overlay = mediaItem(QStringLiteral("videoEmbedPlayer"));
    ASSERT_TRUE(overlay);
    tapOn(overlay);
    ASSERT_TRUE(waitUntil([&] { return !ready.isEmpty(); }));
    // The first argument of videoReady is the path that gets played: here the copy in the cache
    // folder, for a local video the file itself.
    const QString copy = ready.takeFirst().at(0).toString();
    EXPECT_TRUE(copy.startsWith(cache + QLatin1Char('/'))) << copy.toStdString();
    EXPECT_FALSE(copy.contains(QLatin1String("clip"))) << "no part of the address names the file";
    QFile fetched(copy);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), clip);
    const auto asked = site->requestsTo(QStringLiteral("/secure/attachment/10200/clip.webm"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().hasHeader("Authorization"));

    // The overlay plays the copy inline on a player made by that tap.
    auto *player = qobject_cast<QMediaPlayer *>(controller->videoPlayer(address));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(copy));
    EXPECT_EQ(overlay->property("player").value<QObject *>(), player);
    EXPECT_EQ(player->videoOutput(), editorVideoOutput(overlay)) << "the picture shows inside the editor";

    // Once the player knows the video's shape (4:3 here), the embed and its overlay take it.
    controller->setVideoSize(address, 640, 480);
    // The embed has no given width and takes 200. With a video of 640 by 480 the height becomes
    // 200 * 480 / 640 = 150; the overlay checked below is higher by the scrub bar and its gap.
    const QVariantMap laidOut = controller->videoEmbeds().value(0).toMap();
    EXPECT_EQ(laidOut.value("pictureWidth").toDouble(), 200.0);
    EXPECT_EQ(laidOut.value("pictureHeight").toDouble(), 150.0);
    // Looked up anew, because the changed layout may have replaced the overlay and the old pointer
    // would then dangle.
    overlay = mediaItem(QStringLiteral("videoEmbedPlayer"));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->height(), 150.0 + videoScrubBarGap + videoScrubBarHeight);
    EXPECT_EQ(player->videoOutput(), editorVideoOutput(overlay)) << "a new overlay shows the same player";
    ASSERT_TRUE(mediaItem(QStringLiteral("videoScrubBar")));

    // Further taps play or pause the same player: nothing is fetched again.
    tapOn(overlay);
    tapOn(overlay);
    EXPECT_EQ(controller->videoPlayer(address), player);
    EXPECT_EQ(site->requestsTo(QStringLiteral("/secure/attachment/10200/clip.webm")).size(), 1);

    // Text typed before the video moves its overlay; the player plays on.
    document = Delta();
    document.push(QStringLiteral("Look:\n"));
    document.push(boost::json::object{{"video", address.toStdString()}});
    document.push(QStringLiteral("\n"));
    controller->setDocument(document);
    ASSERT_EQ(controller->videoEmbeds().size(), 1);
    // "Look:" and its line break are 6 characters at positions 0 to 5, so the embed now sits at 6.
    EXPECT_EQ(controller->videoEmbeds().first().toMap().value("position").toInt(), 6);
    EXPECT_EQ(controller->videoPlayer(address), player);
}

TEST_F(RichTextEditorMedia, LocalVideosPlayInPlaceOthersNotAndYouTubeOpensOutside)
{
    // The file passes the check on folder and ownership but holds the word "local" instead of a
    // video. It therefore takes both paths in turn: videoReady on the tap, then videoFailed once
    // the player has tried to read it.
    const QString local = cacheFile(QStringLiteral("recorded.mp4"), "local");
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("private.mp4"));
    const QString youtube = QStringLiteral("https://youtu.be/dQw4w9WgXcQ");
    ASSERT_NO_FATAL_FAILURE(show(embeds({{"video", local}, {"video", outside}, {"video", youtube}}), {local, outside}));
    QSignalSpy ready(controller, &RichTextController::videoReady);
    QSignalSpy failed(controller, &RichTextController::videoFailed);
    ASSERT_EQ(controller->videoEmbeds().size(), 2) << "a YouTube link has no inline player";

    ASSERT_TRUE(controller->tapEmbedAt(0));
    // A local file needs no fetch, so videoReady has been sent when tapEmbedAt returns. Taking the
    // entry out leaves the spy empty, which the check near the end of the test relies on.
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready.takeFirst().at(0).toString(), local);
    // Its bytes are no video: the player says so and the address shows.
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.takeFirst().at(0).toString(), local);
    ASSERT_TRUE(waitUntil([&] { return mediaItem(QStringLiteral("videoFailed")) != nullptr; }));

    ASSERT_TRUE(controller->tapEmbedAt(1));
    // The refusal is sent within the tap. The earlier failure was taken out of the spy, so exactly
    // one entry belongs to this video.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(), outside);
    EXPECT_EQ(controller->videoPlayer(outside), nullptr);

    // No player of its own here: a YouTube link opens outside the app.
    ASSERT_TRUE(controller->tapEmbedAt(2));
    // The opener registered in SetUp records addresses instead of starting a browser.
    ASSERT_EQ(urls->opened.size(), 1);
    EXPECT_EQ(urls->opened.first(), QUrl(youtube));
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_FALSE(controller->tapEmbedAt(3)) << "the closing line break is no embed";
}

TEST(VideoEmbedFrame, TheVideosShapeAtMost300HighWithTheScrubBarUnder)
{
    struct Case
    {
        const char *name;
        ElementAttributes attributes;
        // An absent value stands for a video whose size is not known yet.
        std::optional<QSizeF> video;
        // The picture is the area of the video itself; the box is the whole embed with scrub bar
        // and margins around it.
        QSizeF picture;
        QSizeF box;
    };
    const double bar = videoScrubBarGap + videoScrubBarHeight;
    // Fills the attributes by position: width and height, margin, alignment. An empty {} leaves
    // that value unset, which differs from the 0 and -4 of the last cases but one.
    const auto sized = [](std::optional<double> width, std::optional<double> height, std::optional<double> margin) {
        return ElementAttributes{{width, height}, margin, EmbedAlignment::Center};
    };
    // The height follows from the width: 200 * 9 / 16 = 112.5. At 200 wide, 1080 by 1920 would be
    // over 355 high, so the picture stops at 300 and narrows to 300 * 1080 / 1920 = 168.75 while
    // the box stays 200 wide. A margin of 8 adds 16 in both directions, 100 becoming 116. A given
    // height includes the scrub bar, which comes off before the picture is sized.
    for (const Case &c : {
             Case{"unknown shape: 16:9, 200 wide", {}, std::nullopt, {200, 112.5}, {200, 112.5 + bar}},
             Case{"the video's own shape", {}, QSizeF(640, 480), {200, 150}, {200, 150 + bar}},
             Case{"a tall video stops at 300", {}, QSizeF(1080, 1920), {168.75, 300}, {200, 300 + bar}},
             Case{"a wide given width stops at 300 too", sized(800, {}, {}), QSizeF(4, 3), {400, 300}, {800, 300 + bar}},
             Case{"width and margin", sized(100, {}, 8), QSizeF(16, 9), {100, 56.25}, {116, 56.25 + bar + 16}},
             Case{"a given height is the box's", sized({}, 100, {}), QSizeF(16, 9), {(100 - bar) * 16 / 9, 100 - bar},
                  {200, 100}},
             Case{"no width and no margin below 0", sized(0, {}, -4), QSizeF(2, 1), {200, 100}, {200, 100 + bar}},
             Case{"an empty video size counts as unknown", {}, QSizeF(0, 0), {200, 112.5}, {200, 112.5 + bar}},
         }) {
        SCOPED_TRACE(c.name);
        const VideoEmbedFrame frame = videoEmbedFrame(c.attributes, c.video);
        // Compared as doubles with a tolerance of a few last digits, which quotients such as 16 /
        // 9 need.
        EXPECT_DOUBLE_EQ(frame.picture.width(), c.picture.width());
        EXPECT_DOUBLE_EQ(frame.picture.height(), c.picture.height());
        EXPECT_DOUBLE_EQ(frame.box.width(), c.box.width());
        EXPECT_DOUBLE_EQ(frame.box.height(), c.box.height());
    }
}

TEST_F(RichTextEditorMedia, AVideoThatCannotBeFetchedShowsItsAddress)
{
    site->route("GET", QStringLiteral("/secure/attachment/10201/gone.mp4"),
                [](const auto &, const auto &) { return fake_jira::FakeResponse::jiraError(404, QStringLiteral("gone")); });
    const QString address = siteUrl(QStringLiteral("/secure/attachment/10201/gone.mp4"));
    ASSERT_NO_FATAL_FAILURE(show(embeds({{"video", address}})));
    QSignalSpy failed(controller, &RichTextController::videoFailed);
    // The folder is listed before the tap and again after the failure, so files of other fetches
    // do not disturb the check. A folder that does not exist lists as empty, which suits both
    // moments.
    const QDir videos(cache + QStringLiteral("/editor_videos"));
    const QStringList before = videos.entryList(QDir::Files);
    ASSERT_TRUE(controller->tapEmbedAt(0));
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.first().at(0).toString(), address);
    EXPECT_EQ(videos.entryList(QDir::Files), before) << "no part of a failed fetch stays";
}

TEST_F(RichTextEditorMedia, VoiceNotesOfOneEditorShareTheirPlayState)
{
    // The content is no real sound. What is checked is the state right after a tap, which does not
    // wait for playback.
    const QString first = cacheFile(QStringLiteral("note1.aac"), "aac");
    const QString second = cacheFile(QStringLiteral("note2.aac"), "aac");
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("note.aac"));
    ASSERT_NO_FATAL_FAILURE(show(embeds({{"voice", first}, {"voice", second}, {"voice", outside}}), {first, second, outside}));
    EmbedMedia &media = controller->media();
    EXPECT_EQ(media.voiceState(), EmbedMedia::VoiceState::Stopped);
    struct Tap
    {
        int position;
        EmbedMedia::VoiceState after;
    };
    // The order of the taps matters, because the state belongs to the editor and not to one note.
    // The tap at 2 hits the file outside the app's folders and changes nothing. Then 0 starts, 1
    // pauses although it is another note, 1 plays again and 0 pauses.
    for (const Tap &tap : {Tap{2, EmbedMedia::VoiceState::Stopped}, Tap{0, EmbedMedia::VoiceState::Playing},
                           Tap{1, EmbedMedia::VoiceState::Paused}, Tap{1, EmbedMedia::VoiceState::Playing},
                           Tap{0, EmbedMedia::VoiceState::Paused}}) {
        SCOPED_TRACE(tap.position);
        ASSERT_TRUE(controller->tapEmbedAt(tap.position));
        EXPECT_EQ(media.voiceState(), tap.after);
    }
}

/// A file of the given content, its folders made on the way.
QString writtenFile(const QString &path, const QByteArray &content)
{
    // mkpath also succeeds for a folder that is already there, so several files can share one. The
    // path comes back unchanged, which lets a caller pass the result straight to keep().
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST_F(RichTextEditorMedia, JirasHtmlShowsAndPlaysOnlyTheLocalFilesTheEditorWroteForTheDocument)
{
    // The editor's own picture is pasted; its video and voice note are attached.
    ASSERT_NO_FATAL_FAILURE(show(embeds({})));
    QImage picture(6, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    ASSERT_TRUE(controller->pasteClipboardImage());
    // The clipboard is shared by the whole process, so it is emptied for the tests that follow.
    QGuiApplication::clipboard()->clear();
    // Pasting wrote the picture to a file whose name the test cannot know beforehand. The first
    // operation of the document holds its path.
    const QString pasted = QString::fromUtf8(controller->document().toJson().at(0).at("insert").at("image").as_string().c_str());
    const QString attached = QDir(cache).filePath(QStringLiteral("attached/clip"));
    // These two files are registered as the document's own, as the pasted picture was by the
    // paste. The files of the other cases are not registered.
    for (const char *ending : {".mp4", ".aac"})
        controller->editor().ownFiles().keep(writtenFile(attached + QLatin1String(ending), "own"));

    struct Case
    {
        const char *what;
        QString picture;
        QString video;
        QString voice;
        // Decides what is expected of all three addresses of the case: shown and played when true,
        // refused when false.
        bool own;
    };
    // Writes three files with one stem and returns their file URLs in the order picture, video,
    // voice. They exist and lie in the app's folders, so a refusal must come from the editor not
    // having written them for this document.
    const auto inApp = [](const QString &stem) {
        writtenFile(stem + QStringLiteral(".png"), pngBytes(5, 5));
        writtenFile(stem + QStringLiteral(".mp4"), "video");
        writtenFile(stem + QStringLiteral(".aac"), "voice");
        const auto url = [&stem](const char *ending) { return QUrl::fromLocalFile(stem + QLatin1String(ending)).toString(); };
        return std::tuple(url(".png"), url(".mp4"), url(".aac"));
    };
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto [download, downloadVideo, downloadVoice] =
        inApp(QDir(data).filePath(QStringLiteral("downloads/7_other.example/10001/report")));
    const auto [cached, cachedVideo, cachedVoice] = inApp(QDir(cache).filePath(QStringLiteral("thumbnails/avatar")));
    // The own picture comes last: the others are asked for before it.
    const QList<Case> cases{
        {"another account's download", download, downloadVideo, downloadVoice, false},
        {"a file elsewhere in the app's folders", cached, cachedVideo, cachedVoice, false},
        {"a file of the system", QStringLiteral("file:///etc/passwd"), QStringLiteral("file:///etc/passwd?.mp4"),
         QStringLiteral("file:///etc/passwd?.aac"), false},
        {"the editor's own files", QUrl::fromLocalFile(pasted).toString(), QUrl::fromLocalFile(attached + ".mp4").toString(),
         QUrl::fromLocalFile(attached + ".aac").toString(), true},
    };
    // Data Center's attachment anchors: a picture inside one, a video and a voice note named by one.
    QString html;
    // A case gives three paragraphs: the picture as an img within its anchor, the video and the
    // voice note as empty anchors. For the system file, "?.mp4" and "?.aac" give the address a
    // media ending while the path still names the same file.
    for (const Case &c : cases) {
        html += QStringLiteral("<p><a href=\"%1\" title=\"a attached\"><img src=\"%1\"></a></p>").arg(c.picture);
        html += QStringLiteral("<p><a href=\"%1\" title=\"b attached\"></a></p>").arg(c.video);
        html += QStringLiteral("<p><a href=\"%1\" title=\"c attached\"></a></p>").arg(c.voice);
    }
    // Loading replaces the document that held the pasted picture. The files kept before must still
    // count as the editor's own afterwards, or the last case would fail.
    controller->loadHtml(html, siteUrl(QString()));
    // Converted to Qt's JSON types, whose lookups give empty values for a missing key or a wrong
    // type where Boost's at() would throw. embedsOf relies on that when an insert is plain text.
    const QJsonArray document = QJsonDocument::fromJson(QByteArray::fromStdString(boost::json::serialize(controller->document().toJson()))).array();
    // Each anchor gives its embed (a picture's anchor its file link as well): the embeds are found by
    // kind, as the document's entries and as the positions in the text where the editor draws them.
    const auto embedsOf = [&document](const char *kind) {
        QList<int> at;
        for (int i = 0; i < document.size(); ++i)
            if (document[i].toObject()["insert"].toObject().contains(QLatin1String(kind)))
                at << i;
        return at;
    };
    const auto positionOf = [&document](int entry) {
        // Adds up the lengths of the entries before the given one: a text counts its UTF-16 units,
        // an embed counts 1. With the entries "ab", an image, a line break and a video, the video
        // is entry 3 and sits at 2 + 1 + 1 = 4.
        int position = 0;
        for (int i = 0; i < entry; ++i) {
            const QJsonValue insert = document[i].toObject()["insert"];
            position += insert.isString() ? int(insert.toString().size()) : 1;
        }
        return position;
    };
    const QList<int> pictures = embedsOf("image");
    const QList<int> videos = embedsOf("video");
    const QList<int> voices = embedsOf("voice");
    // The loops below pair the embeds of a kind with the cases by index, which is right only if
    // each case gave exactly one embed of that kind.
    ASSERT_EQ(pictures.size(), cases.size());
    ASSERT_EQ(videos.size(), cases.size());
    ASSERT_EQ(voices.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // The addresses stay in the document for refused files as well; ownership decides about
        // showing and playing, not about what is kept.
        EXPECT_EQ(document[pictures[i]].toObject()["insert"].toObject()["image"].toString(), cases[i].picture);
        EXPECT_EQ(document[videos[i]].toObject()["insert"].toObject()["video"].toString(), cases[i].video);
        EXPECT_EQ(document[voices[i]].toObject()["insert"].toObject()["voice"].toString(), cases[i].voice);
    }

    EmbedMedia &media = controller->media();
    for (const Case &c : cases)
        media.picture(c.picture);
    ASSERT_TRUE(waitUntil([&] { return media.picture(cases.back().picture) != nullptr; }));
    // The pasted picture is 6 by 6, while the files written by inApp are 5 by 5, so the size tells
    // them apart.
    EXPECT_EQ(media.picture(cases.back().picture)->size(), QSize(6, 6));
    QSignalSpy ready(controller, &RichTextController::videoReady);
    QSignalSpy failed(controller, &RichTextController::videoFailed);
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(media.picture(c.picture) != nullptr, c.own) << "shown only when it is the document's own";

        // The spies are emptied in each round, so the counts below belong to one case.
        ready.clear();
        failed.clear();
        ASSERT_TRUE(controller->tapEmbedAt(positionOf(videos[i])));
        // Checked without waiting, since a local file is accepted or refused within the tap.
        EXPECT_EQ(ready.size(), c.own ? 1 : 0);
        EXPECT_EQ(controller->videoPlayer(c.video) != nullptr, c.own) << "played only when it is the document's own";
        if (!c.own) {
            EXPECT_EQ(failed.size(), 1) << "its address is shown instead";
            EXPECT_EQ(failed.value(0).value(0).toString(), c.video);
        }

        ASSERT_TRUE(controller->tapEmbedAt(positionOf(voices[i])));
        // The play state carries over from one round to the next. The refused cases can expect
        // Stopped because the own case comes last; an own case before them would leave the state
        // at Playing.
        EXPECT_EQ(media.voiceState(), c.own ? EmbedMedia::VoiceState::Playing : EmbedMedia::VoiceState::Stopped);
    }
}

} // namespace
