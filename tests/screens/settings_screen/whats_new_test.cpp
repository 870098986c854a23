/*
 * Checks the what's-new page from parsed release notes down to what a tap does. The first half
 * calls the pure functions: release-note JSON is parsed, turned into maps for the view, and video
 * addresses are reduced to ids. The second half drives the page controller and the note controller
 * through one fixture, whose real navigator records every opened screen and whose callbacks stand
 * in for the notes source, the desktop and the tablet pane. The last test creates the same
 * controllers from QML, so that they must find their services through the engine's scope instead
 * of a constructor argument.
 */
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/view/whats_new/note_details_controller.h"
#include "screens/settings_screen/view/whats_new/release_notes_rows.h"
#include "screens/settings_screen/view/whats_new/whats_new_screen_controller.h"
#include "screens/settings_screen/view/whats_new/whats_new_services.h"
#include "screens/settings_screen/view/whats_new/youtube_video.h"

#include <boost/json.hpp>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSizeF>

#include <gtest/gtest.h>

// The what's-new page's rules and its two controllers over a real navigator.
namespace {

// Parsing throws on malformed JSON, so a broken literal fails the test that uses it instead of
// passing as empty notes.
ReleaseNotes notesOf(const char *json)
{
    return ReleaseNotes::fromJson(boost::json::parse(json));
}

// A document with each kind of section, a colour that cannot be read, and
// picture, video and action notes.
const char *const kNotes = R"({
  "version": "4.2.1+93", "url": "https://updates.example.com/notes/4.2.1",
  "sections": [
    {"title": "New", "type": "newFeature", "notes": [
      {"title": "Boards", "description": "Drag cards.", "imageUrl": "https://cdn.example.com/boards.png"},
      {"title": "Tour", "recordUrl": "https://www.youtube.com/watch?v=dQw4w9WgXcQ", "imageUrl": "https://cdn.example.com/tour.png"}]},
    {"title": "News", "type": "announcement", "bgColor": "#12ab9C", "notes": [
      {"title": "Webinar", "action": {"url": "https://example.com/webinar"}}]},
    {"title": "Fixed", "type": "bug", "bgColor": "not a colour"},
    {"title": "Plain"}
  ]})";

// An empty id means that the address must yield nothing. A null QString equals an empty one, so
// either form of nothing passes.
struct VideoCase
{
    const char *address;
    const char *id;
};

// TEST_P needs a fixture class to carry its parameter type; the class has no state of its own.
class YoutubeVideoIds : public testing::TestWithParam<VideoCase>
{
};

TEST_P(YoutubeVideoIds, OnlyAnElevenCharacterIdOfAYoutubeAddressIsTaken)
{
    const VideoCase &video = GetParam();
    // The address is streamed into the failure message because the generated case names carry only
    // an index.
    EXPECT_EQ(youtube_video::idOf(QString::fromUtf8(video.address)), QString::fromUtf8(video.id)) << video.address;
}

// The accepted cases cover the places an id can stand. In the mobile address v is the second query
// item, so the query must be searched by name, and ?t=42 after the short address must not become
// part of the id. The scheme may be missing, and so may the whole address around the id. Among the
// rejected ones, dQw4w9WgX/Q is eleven characters long but has a slash inside, and the channel
// address has the right host with a path that holds no video.
INSTANTIATE_TEST_SUITE_P(
    Addresses, YoutubeVideoIds,
    testing::Values(VideoCase{"https://www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    VideoCase{"https://m.youtube.com/watch?feature=share&v=a_b-C1d2E3f", "a_b-C1d2E3f"},
                    VideoCase{"https://youtu.be/dQw4w9WgXcQ?t=42", "dQw4w9WgXcQ"},
                    VideoCase{"https://www.youtube.com/embed/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    VideoCase{"https://youtube.com/shorts/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    VideoCase{"https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    VideoCase{"www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    VideoCase{"dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    // Too short, too long, a character outside the id's set.
                    VideoCase{"https://www.youtube.com/watch?v=dQw4w9WgXc", ""},
                    VideoCase{"https://www.youtube.com/watch?v=dQw4w9WgXcQQ", ""},
                    VideoCase{"https://www.youtube.com/watch?v=dQw4w9%22XcQ", ""},
                    VideoCase{"https://youtu.be/dQw4w9WgX/Q", ""},
                    // Not YouTube, or not a web address.
                    VideoCase{"https://evil.example.com/watch?v=dQw4w9WgXcQ", ""},
                    VideoCase{"https://notyoutube.com/embed/dQw4w9WgXcQ", ""},
                    VideoCase{"javascript://www.youtube.com/watch?v=dQw4w9WgXcQ", ""},
                    VideoCase{"https://www.youtube.com/channel/dQw4w9WgXcQ", ""},
                    VideoCase{"", ""}));

TEST(YoutubeVideo, TheEmbedPageIsMadeOfAnIdAlone)
{
    EXPECT_EQ(youtube_video::embedAddress(QStringLiteral("dQw4w9WgXcQ")),
              QUrl(QStringLiteral("https://www.youtube.com/embed/dQw4w9WgXcQ")));
    // This text is exactly eleven characters long, so a check of the length alone would let it
    // through. Put into the path it would add a parent step, a query and a fragment, which is why
    // the characters are checked too and the result is an empty address.
    EXPECT_TRUE(youtube_video::embedAddress(QStringLiteral("../x?y=1#zz")).isEmpty());
}

// Length of the description put in, whether the card offers to read more, and how many characters
// of it the card shows.
struct DescriptionCase
{
    qsizetype length;
    bool readMore;
    qsizetype shown;
};

class NoteDescriptions : public testing::TestWithParam<DescriptionCase>
{
};

// The limit is inclusive: 100 characters stay whole without the read-more mark, 101 are cut to 100
// and get it. Nothing is appended at the cut, so the shown text is a plain prefix.
TEST_P(NoteDescriptions, AHundredCharactersAreShownWholeAndMoreAreCut)
{
    const DescriptionCase &text = GetParam();
    Notes note;
    note.description = QString(text.length, QLatin1Char('a'));
    const QVariantMap card = release_notes_rows::noteCard(note);
    EXPECT_EQ(card.value("readMore").toBool(), text.readMore);
    EXPECT_EQ(card.value("shortDescription").toString(), QString(text.shown, QLatin1Char('a')));
    // The card keeps the uncut description next to the short one, so cutting loses nothing for a
    // view that shows the whole text.
    EXPECT_EQ(card.value("description").toString(), *note.description);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NoteDescriptions,
                         testing::Values(DescriptionCase{0, false, 0}, DescriptionCase{99, false, 99},
                                         DescriptionCase{100, false, 100}, DescriptionCase{101, true, 100},
                                         DescriptionCase{400, true, 100}));

// Markup in a note must appear as typed and not be rendered. The line break becomes a br tag,
// which has to be put in after the escaping; done the other way round, the tag itself would come
// out as visible text.
TEST(NoteCards, TheShownDescriptionIsEscapedForTheStyledText)
{
    Notes note;
    note.description = QStringLiteral("<b>bold</b> & <a href=\"x\">link</a>\nnext");
    EXPECT_EQ(release_notes_rows::noteCard(note).value("shortDescription").toString(),
              QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;link&lt;/a&gt;<br>next"));
}

TEST(NoteCards, MediaAndActionFollowTheNote)
{
    const ReleaseNotes notes = notesOf(kNotes);
    const QVariantList sections = release_notes_rows::sections(notes);
    // The sizes are asserted, not just expected, because the calls to at() below would go out of
    // range on a shorter list.
    ASSERT_EQ(sections.size(), 4);
    const QVariantList first = sections.at(0).toMap().value("notes").toList();
    ASSERT_EQ(first.size(), 2);
    const QVariantMap picture = first.at(0).toMap();
    EXPECT_TRUE(picture.value("hasMedia").toBool());
    EXPECT_FALSE(picture.value("isVideo").toBool());
    EXPECT_FALSE(picture.value("hasAction").toBool());
    EXPECT_EQ(picture.value("imageUrl").toString(), QStringLiteral("https://cdn.example.com/boards.png"));
    const QVariantMap video = first.at(1).toMap();
    EXPECT_TRUE(video.value("isVideo").toBool());
    // A video note counts as having media as well, so isVideo refines hasMedia and does not
    // exclude it.
    EXPECT_TRUE(video.value("hasMedia").toBool());
    const QVariantMap action = sections.at(1).toMap().value("notes").toList().at(0).toMap();
    EXPECT_FALSE(action.value("hasMedia").toBool());
    EXPECT_TRUE(action.value("hasAction").toBool());
    // The action in the document has only an address, so its label falls back to View. The note
    // built at the end of this test brings its own text, which wins over that fallback.
    EXPECT_EQ(action.value("actionText").toString(), QStringLiteral("View"));
    EXPECT_EQ(action.value("actionUrl").toString(), QStringLiteral("https://example.com/webinar"));

    Notes named;
    named.action = Action{QStringLiteral("https://example.com"), QStringLiteral("Try it")};
    EXPECT_EQ(release_notes_rows::noteCard(named).value("actionText").toString(), QStringLiteral("Try it"));
}

// What is expected of one section of kNotes, picked by its index. For the header and for the title
// alike, exactly one of key and hex is filled: the key when the colour follows from the type, the
// hex when the section brings a readable colour.
struct HeaderCase
{
    int section;
    const char *headerKey;
    const char *headerHex;
    const char *titleKey;
    const char *titleHex;
    const char *iconColor;
};

class SectionHeaders : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(SectionHeaders, TheHeaderTakesTheSectionsColourElseItsTypes)
{
    const HeaderCase &header = GetParam();
    const QVariantMap section = release_notes_rows::sections(notesOf(kNotes)).at(header.section).toMap();
    EXPECT_EQ(section.value("headerKey").toString(), QLatin1String(header.headerKey));
    // The section's #12ab9C is expected as #12ab9c, so the colour is written out again in lower
    // case and not passed through as text.
    EXPECT_EQ(section.value("headerHex").toString(), QLatin1String(header.headerHex));
    EXPECT_EQ(section.value("titleKey").toString(), QLatin1String(header.titleKey));
    EXPECT_EQ(section.value("titleHex").toString(), QLatin1String(header.titleHex));
    // The icon is text that has its colour inside, hence the search. Its colour does not follow
    // the section's own one: the announcement has a #12ab9c header but a #66BB6A icon.
    EXPECT_TRUE(section.value("icon").toString().contains(QLatin1String(header.iconColor)));
}

// New feature, an announcement of its own colour, a bug fix whose colour
// cannot be read, and a section without a type, which looks like a bug fix.
INSTANTIATE_TEST_SUITE_P(Sections, SectionHeaders,
                         testing::Values(HeaderCase{0, "SelectedChip", "", "GrayText", "", "#2F81BB"},
                                         HeaderCase{1, "", "#12ab9c", "", "#4c6166", "#66BB6A"},
                                         HeaderCase{2, "LightOrange", "", "GrayText", "", "#FFA500"},
                                         HeaderCase{3, "LightOrange", "", "GrayText", "", "#FFA500"}));

// Missing notes and notes without a sections entry end in the same empty list, so the view needs
// no separate case. The version text leaves out the build number: 4.2.1 with build 93 reads
// v.4.2.1.
TEST(ReleaseNotesRows, NoNotesOrNoSectionsGiveAnEmptyList)
{
    EXPECT_TRUE(release_notes_rows::sections(std::nullopt).isEmpty());
    EXPECT_TRUE(release_notes_rows::sections(notesOf(R"({"version": "1.0.0"})")).isEmpty());
    EXPECT_EQ(release_notes_rows::versionText(Version(4, 2, 1, 93)), QStringLiteral("v.4.2.1"));
}

// Each test gets a fresh fixture with home as the only screen, so a depth of 1 means nothing is
// open and 2 means one screen was pushed.
class WhatsNewControllers : public testing::Test
{
protected:
    WhatsNewControllers()
    {
        navigator.reset(QStringLiteral("home"));
        // A phone-sized window is the default; tests that need a large one resize it themselves.
        navigator.setWindowSize(QSizeF(375, 812));
    }

    // Needs a screen on the stack, which the reset to home in the constructor provides.
    const ScreenEntry &top() const { return navigator.entries().constLast(); }

    std::optional<ReleaseNotes> notes = notesOf(kNotes);
    Navigator navigator{nullptr};
    QList<QUrl> opened;
    bool opens = true;
    int hidden = 0;
    bool pagesShown = true;
    // Declared last because it is built from the navigator above it. The callbacks capture this
    // and read the members when called, so a test can change notes or pagesShown after the fixture
    // is built and the next call sees the new value.
    WhatsNewServices services{navigator, [this] { return notes; },
                              [this](const QUrl &url) {
                                  opened << url;
                                  return opens;
                              },
                              [this] { ++hidden; }, [this] { return pagesShown; }};
};

TEST_F(WhatsNewControllers, ThePageReadsTheNotesOnceAndCollapsesSectionsByTap)
{
    WhatsNewScreenController page(services);
    // The source is emptied after the page was made. The page still shows version and sections
    // below, so it keeps what it read at the start and does not ask again.
    notes.reset();
    EXPECT_EQ(page.versionText(), QStringLiteral("v.4.2.1"));
    EXPECT_EQ(page.sections().size(), 4);
    EXPECT_TRUE(page.collapsed().isEmpty());

    page.toggleSection(2);
    page.toggleSection(0);
    // Collapsed sections are listed in the order they were tapped, not by index. The second tap on
    // 2 then removes it and leaves 0.
    EXPECT_EQ(page.collapsed(), (QVariantList{2, 0}));
    page.toggleSection(2);
    EXPECT_EQ(page.collapsed(), QVariantList{0});
    // No such section.
    page.toggleSection(4);
    // The document has four sections with indexes 0 to 3, so 4 is the first one past the end and
    // -1 lies before the start. Both must leave the list as it was.
    page.toggleSection(-1);
    EXPECT_EQ(page.collapsed(), QVariantList{0});

    // A new page starts with every section open, and reads the notes again.
    WhatsNewScreenController again(services);
    EXPECT_TRUE(again.collapsed().isEmpty());
    EXPECT_TRUE(again.sections().isEmpty());
    EXPECT_TRUE(again.versionText().isEmpty());
}

TEST_F(WhatsNewControllers, TheVersionOpensTheFullNotesInTheWebViewOnlyWithTheirAddress)
{
    // The address comes from the url entry of the notes and the title is the version text of the
    // page.
    WhatsNewScreenController page(services);
    page.openReleaseNotes();
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().name, QStringLiteral("webView"));
    EXPECT_EQ(top().presentation, ScreenPresentation::Sheet);
    EXPECT_EQ(top().arguments.value("url").toString(), QStringLiteral("https://updates.example.com/notes/4.2.1"));
    EXPECT_EQ(top().arguments.value("title").toString(), QStringLiteral("v.4.2.1"));
    EXPECT_FALSE(top().arguments.value("isDocumentation").toBool());
    EXPECT_TRUE(top().arguments.value("elementsToHideList").toStringList().isEmpty());
    navigator.pop();

    notes = notesOf(R"({"version": "4.2.1", "sections": []})");
    // A second controller is needed because the first one keeps the notes it read, including their
    // address.
    WhatsNewScreenController withoutAddress(services);
    withoutAddress.openReleaseNotes();
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(WhatsNewControllers, ACardOpensItsNoteAsAPageOnAPhoneAndADialogOnALargeWindow)
{
    // One controller serves both window sizes here, so the size is looked at when a card is opened
    // and not when the page is made.
    WhatsNewScreenController page(services);
    page.openNote(0, 1);
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().name, QStringLiteral("noteDetails"));
    EXPECT_EQ(top().presentation, ScreenPresentation::FullScreenPage);
    // The argument is the note's card, the same map that the details controller takes through
    // setNote.
    EXPECT_EQ(top().arguments.value("note").toMap().value("title").toString(), QStringLiteral("Tour"));
    EXPECT_FALSE(top().arguments.value("isLarge").toBool());
    navigator.pop();

    navigator.setWindowSize(QSizeF(820, 1180));
    page.openNote(1, 0);
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().presentation, ScreenPresentation::Dialog);
    EXPECT_TRUE(top().arguments.value("isLarge").toBool());
    EXPECT_EQ(top().frame.value("padding").toDouble(), 0.0);
    EXPECT_TRUE(top().frame.value("barrierDismissible").toBool());
    EXPECT_FALSE(top().frame.value("alertStyle").toBool());
    EXPECT_EQ(top().arguments.value("note").toMap().value("title").toString(), QStringLiteral("Webinar"));
    navigator.pop();

    // No such note.
    page.openNote(2, 0);
    // Three ways to miss: section 2 exists but has no notes, section 0 has two notes so index 2 is
    // one past the last, and section 9 does not exist. None of them may push a screen.
    page.openNote(0, 2);
    page.openNote(9, 0);
    EXPECT_EQ(navigator.depth(), 1);
}

// The two ways out exclude each other. Without isTablet the screen is popped and the pane callback
// stays unused; with it the callback runs once and the navigator is left alone, so the depth stays
// at 2.
TEST_F(WhatsNewControllers, BackEmptiesThePaneOnATabletAndClosesThePageElsewhere)
{
    navigator.push(QStringLiteral("whatsNew"));
    WhatsNewScreenController page(services);
    page.back();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(hidden, 0);

    // The first back() popped the page, so it is pushed again to show that the tablet branch does
    // not pop it.
    navigator.push(QStringLiteral("whatsNew"));
    page.setProperty("isTablet", true);
    page.back();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(navigator.depth(), 2);
}

// Addresses of a note, whether web pages can be shown, and what the details view makes of them. In
// each case exactly one of the three shows flags is set.
struct MediaCase
{
    const char *recordUrl;
    const char *imageUrl;
    bool pagesShown;
    const char *player;
    bool showsPlayer;
    bool showsPicture;
    bool showsBlank;
};

// The fixture already derives from testing::Test, and so does TestWithParam; inheriting both would
// give two Test bases. WithParamInterface adds only the parameter.
class NoteDetailsMedia : public WhatsNewControllers, public testing::WithParamInterface<MediaCase>
{
};

TEST_P(NoteDetailsMedia, ThePlayerElseThePictureElseABlankSpace)
{
    const MediaCase &media = GetParam();
    // Set before the controller is made, so the value holds whenever the controller asks for it.
    pagesShown = media.pagesShown;
    Notes record;
    // An empty string in the case stands for a missing address: the field is left at its default
    // and not set to an empty text.
    if (*media.recordUrl)
        record.recordUrl = QString::fromUtf8(media.recordUrl);
    if (*media.imageUrl)
        record.imageUrl = QString::fromUtf8(media.imageUrl);
    NoteDetailsController details(services);
    details.setNote(release_notes_rows::noteCard(record));
    // Nothing plays before the first frame.
    EXPECT_TRUE(details.playerAddress().isEmpty());
    details.startPlayer();
    // The address is checked apart from the visibility. With a valid video and no web pages the
    // address is still the embed page, while showsPlayer() is false and the picture or the blank
    // space is shown.
    EXPECT_EQ(details.playerAddress(), QUrl(QString::fromUtf8(media.player)));
    EXPECT_EQ(details.showsPlayer(), media.showsPlayer);
    EXPECT_EQ(details.showsPicture(), media.showsPicture);
    EXPECT_EQ(details.showsBlank(), media.showsBlank);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteDetailsMedia,
    testing::Values(
        MediaCase{"https://youtu.be/dQw4w9WgXcQ", "https://cdn.example.com/a.png", true,
                  "https://www.youtube.com/embed/dQw4w9WgXcQ", true, false, false},
        MediaCase{"https://youtu.be/dQw4w9WgXcQ", "", true, "https://www.youtube.com/embed/dQw4w9WgXcQ", true, false, false},
        // An address without a video id plays nothing.
        MediaCase{"https://vimeo.com/123", "https://cdn.example.com/a.png", true, "", false, true, false},
        MediaCase{"https://vimeo.com/123", "", true, "", false, false, true},
        // No web engine here: the picture or the blank space stands in.
        MediaCase{"https://youtu.be/dQw4w9WgXcQ", "https://cdn.example.com/a.png", false,
                  "https://www.youtube.com/embed/dQw4w9WgXcQ", false, true, false},
        MediaCase{"https://youtu.be/dQw4w9WgXcQ", "", false, "https://www.youtube.com/embed/dQw4w9WgXcQ", false, false, true},
        MediaCase{"", "https://cdn.example.com/a.png", true, "", false, true, false},
        MediaCase{"", "", true, "", false, false, true}));

// An address of a note's action and whether it may reach the callback that opens it.
struct ActionCase
{
    const char *url;
    bool opened;
};

class NoteActions : public WhatsNewControllers, public testing::WithParamInterface<ActionCase>
{
};

TEST_P(NoteActions, OnlyAWebAddressIsHandedToTheDesktop)
{
    Notes record;
    // The action has no label of its own; only the address decides whether it opens.
    record.action = Action{QString::fromUtf8(GetParam().url), std::nullopt};
    NoteDetailsController details(services);
    details.setNote(release_notes_rows::noteCard(record));
    details.openAction();
    if (GetParam().opened)
        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(GetParam().url))});
    else
        EXPECT_TRUE(opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, NoteActions,
                         testing::Values(ActionCase{"https://example.com/webinar", true},
                                         ActionCase{"http://example.com/a?b=c", true},
                                         ActionCase{"javascript:alert(1)", false},
                                         ActionCase{"file:///etc/passwd", false},
                                         ActionCase{"trelliq://open", false}, ActionCase{"https://", false},
                                         ActionCase{"", false}));

TEST_F(WhatsNewControllers, ANoteWithoutActionOpensNothingAndCloseLeavesTheView)
{
    NoteDetailsController details(services);
    details.setNote(release_notes_rows::noteCard(Notes{}));
    details.openAction();
    EXPECT_TRUE(opened.isEmpty());

    navigator.push(QStringLiteral("noteDetails"));
    details.close();
    EXPECT_EQ(navigator.depth(), 1);
}

// Made by QML, each controller finds the services in the engine's scope; in
// an engine whose scope has none, it reads and does nothing.
TEST_F(WhatsNewControllers, MadeByQmlTheControllersFindTheirServicesInTheEnginesScope)
{
    // Creates one object of the named type from a two-line QML document. The caller owns the
    // result of create(), hence the unique_ptr, and the object outlives the local component. A
    // failure is reported with EXPECT because ASSERT returns without a value and cannot be used in
    // a lambda that returns one; the callers assert the pointer themselves.
    const auto make = [](QQmlEngine &engine, const char *type) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(QByteArray("import Trelliq.SettingsScreen\n") + type + " {}\n", QUrl(QStringLiteral("qrc:/made.qml")));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    };
    GetIt scope;
    // The services are a member of the fixture, so the shared pointer gets a deleter that does
    // nothing. The default one would delete an object that was never allocated on its own.
    scope.registerSingleton<WhatsNewServices>(std::shared_ptr<WhatsNewServices>(&services, [](WhatsNewServices *) {}));
    QQmlEngine engine;
    // The scope is attached before anything is created, so a controller finds the services
    // whenever it looks. The order of declaration matters too: objects are destroyed in reverse,
    // so the controllers go first, then the engine, then the scope.
    attachScope(engine, scope);
    std::unique_ptr<QObject> page = make(engine, "WhatsNewScreenController");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("versionText").toString(), QStringLiteral("v.4.2.1"));
    EXPECT_EQ(page->property("sections").toList().size(), 4);
    navigator.push(QStringLiteral("whatsNew"));
    // The object is known here only as a QObject, so its method is called by name through the
    // meta-object, the way QML reaches it.
    QMetaObject::invokeMethod(page.get(), "back");
    EXPECT_EQ(navigator.depth(), 1);
    std::unique_ptr<QObject> details = make(engine, "NoteDetailsController");
    ASSERT_TRUE(details);
    navigator.push(QStringLiteral("noteDetails"));
    QMetaObject::invokeMethod(details.get(), "close");
    EXPECT_EQ(navigator.depth(), 1);

    GetIt none;
    QQmlEngine bare;
    // The engine does have a scope, but nothing is registered in it, so the lookup itself has to
    // cope with finding no services.
    attachScope(bare, none);
    std::unique_ptr<QObject> lost = make(bare, "WhatsNewScreenController");
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->property("versionText").toString().isEmpty());
    EXPECT_TRUE(lost->property("sections").toList().isEmpty());
    // Puts a screen on the stack that a working back() or close() would pop. The depth of 2 at the
    // end, home and this screen, shows that the calls on both controllers left the navigator as it
    // was.
    navigator.push(QStringLiteral("whatsNew"));
    QMetaObject::invokeMethod(lost.get(), "back");
    QMetaObject::invokeMethod(lost.get(), "openNote", Q_ARG(int, 0), Q_ARG(int, 0));
    std::unique_ptr<QObject> lostDetails = make(bare, "NoteDetailsController");
    ASSERT_TRUE(lostDetails);
    QMetaObject::invokeMethod(lostDetails.get(), "close");
    EXPECT_EQ(navigator.depth(), 2);
}

} // namespace
