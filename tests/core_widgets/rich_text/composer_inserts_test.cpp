/*
 * Drives an EditorController through the composer's insert helpers and compares the plain text,
 * the embeds and the caret afterwards. Files become embeds whose kind comes from the path, canned
 * responses come in as a Delta, and the device text is put in and taken out by a DeviceText
 * object. An untick on the object that ticked also takes back the breaks added in front, whereas a
 * fresh object has just the document's words to go by. Offsets count an embed as one character and
 * include the closing line break.
 */
#include "core_widgets/rich_text/composer_inserts.h"

#include "core_widgets/rich_text/editor_controller.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace json = boost::json;
using namespace composer_inserts;

namespace {

// Ends in a line break of its own. In a document, the rest of the line it was put into follows
// that break, which is why the expected texts below add a further break or a d.
const QString deviceText = QStringLiteral("A: Device Specs\n    1- OS Name: linux\n");

// Adds no closing line break; callers put one in their text unless the case is about a document
// without it.
Delta plain(const QString &text)
{
    Delta document;
    document.push(text);
    return document;
}

TEST(ComposerInserts, EmbedKindsGoByThePathsEndingAsWritten)
{
    // The ending is matched with its dot and its case, so A.JPG and /cache/jpg both count as plain
    // files.
    const std::pair<const char *, EmbedKind> cases[] = {
        {"/cache/a.jpg", EmbedKind::Image},   {"/cache/a.jpeg", EmbedKind::Image}, {"/cache/a.png", EmbedKind::Image},
        {"/cache/a.gif", EmbedKind::Image},   {"/cache/a.svg", EmbedKind::Image},  {"/cache/A.JPG", EmbedKind::File},
        {"/cache/a.mp4", EmbedKind::Video},   {"/cache/a.aac", EmbedKind::Voice},  {"/cache/a.m4a", EmbedKind::File},
        {"/cache/report.pdf", EmbedKind::File}, {"/cache/jpg", EmbedKind::File},
    };
    for (const auto &[path, kind] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(embedKindFor(QString::fromLatin1(path)), kind);
    }
}

TEST(ComposerInserts, AFileTakesTheSelectionsPlaceAsTheEmbedOfItsKind)
{
    struct Case
    {
        const char *path;
        /// A form's file: the form uploads it when it is sent.
        bool form;
        // The key under insert that names the embed. Files of no known media kind go under docx, a
        // PDF included.
        const char *kind;
        /// The style the embed carries, empty for none.
        const char *style;
        /// Behind the embed rather than at the document's end.
        bool caretStays;
    };
    // The two helpers part ways on images: a comment's photo.png gets no style, while a form's is
    // sized 200 by 200. Video and voice are sized alike in both.
    const Case cases[] = {
        {"/cache/photo.png", false, "image", "", false},
        {"/cache/clip.mp4", false, "video", "width: 200.0; height: 200.0; ", false},
        {"/cache/note.aac", false, "voice", "width: 100.0; height: 100.0; ", true},
        {"/cache/report.pdf", false, "docx", "", false},
        {"/cache/photo.png", true, "image", "width: 200.0; height: 200.0; ", false},
        {"/cache/photo.jpeg", true, "image", "width: 200.0; height: 200.0; ", false},
        {"/cache/clip.mp4", true, "video", "width: 200.0; height: 200.0; ", false},
        {"/cache/note.aac", true, "voice", "width: 100.0; height: 100.0; ", true},
        {"/cache/PHOTO.PNG", true, "docx", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.form ? " in a form" : " in a comment"));
        EditorController editor;
        editor.setDocument(plain(QStringLiteral("ab XX cd\n")));
        editor.setSelection(5, 3); // "XX", selected backwards
        if (c.form)
            insertFormFile(editor, QString::fromLatin1(c.path));
        else
            insertUploadedFile(editor, QString::fromLatin1(c.path));
        EXPECT_EQ(editor.plainText(), QStringLiteral("ab \uFFFC cd\n"));
        // The operations are the text before, the embed and the text after, so the embed is at
        // index 1.
        const DeltaOperation &embed = editor.document().operations().at(1);
        const json::value inserted = embed.toJson().at("insert");
        ASSERT_TRUE(inserted.is_object()) << inserted;
        EXPECT_EQ(inserted.at(c.kind), c.path);
        const json::value *style = embed.attributes.if_contains("style");
        EXPECT_EQ(style ? QString::fromUtf8(style->as_string().c_str()) : QString(), QString::fromLatin1(c.style));
        // The embed takes offset 3, so the place right behind it is 4. Otherwise the caret goes to
        // 7, in front of the closing break of the eight characters.
        const int caret = c.caretStays ? 4 : editor.documentLength() - 1;
        EXPECT_EQ(editor.selectionStart(), caret);
        EXPECT_EQ(editor.selectionEnd(), caret);
        EXPECT_TRUE(editor.ownFiles().holds(QString::fromLatin1(c.path))) << "the editor may show the file it was given";
    }
}

TEST(ComposerInserts, ASizedEmbedTakesNothingFromTheStyleOfAnotherEmbed)
{
    EditorController editor;
    Delta document;
    document.push(QStringLiteral("ab "));
    document.push(json::object{{"image", "/cache/old.png"}}, json::object{{"style", "float: left; width: 50.0; height: 50.0; "}});
    document.push(QStringLiteral(" cd\n"));
    editor.setDocument(document);
    // The picture is at offset 3, the blank at 4 and the c at 5. Inserting there splits the last
    // run, so the operations become text, picture, blank, video and cd, with the video at index 3.
    editor.setSelection(5, 5);
    insertUploadedFile(editor, QStringLiteral("/cache/clip.mp4"));
    const DeltaOperation &video = editor.document().operations().at(3);
    ASSERT_FALSE(video.isText());
    EXPECT_EQ(video.attributes.at("style"), "width: 200.0; height: 200.0; ");
    EXPECT_EQ(editor.document().operations().at(1).attributes.at("style"), "float: left; width: 50.0; height: 50.0; ")
        << "the other picture keeps its style";
}

TEST(ComposerInserts, ACannedResponseReplacesTheSelectionAndTheCaretEndsAtTheEnd)
{
    EditorController editor;
    editor.setDocument(plain(QStringLiteral("Dear X, bye\n")));
    editor.setSelection(5, 6);
    Delta response;
    response.push(QStringLiteral("thanks"), json::object{{"bold", true}});
    response.push(QStringLiteral("\n"));
    insertCanned(editor, response);
    EXPECT_EQ(editor.plainText(), QStringLiteral("Dear thanks, bye\n")) << "a lone paragraph joins the line";
    // The response stays a run of its own between Dear and the comma, so its bold doesn't spread
    // to the text around it.
    EXPECT_EQ(editor.document().operations().at(1).attributes, (json::object{{"bold", true}}));
    EXPECT_EQ(editor.selectionStart(), editor.documentLength() - 1);

    // Lines of their own keep their formats, the closing heading line too.
    Delta lines;
    lines.push(QStringLiteral("Title"));
    // Unlike the first response's break, this one carries a format and has to go in with the text.
    // Without it, Title would join the Dear line and the heading would be lost.
    lines.push(QStringLiteral("\n"), json::object{{"header", 2}});
    editor.setSelection(0, 0);
    insertCanned(editor, lines);
    EXPECT_EQ(editor.plainText(), QStringLiteral("Title\nDear thanks, bye\n"));
    EXPECT_EQ(editor.lineStyleAt(0), (json::object{{"header", 2}}));
}

TEST(ComposerInserts, TheDeviceTextGoesInAndOutWhereItStands)
{
    struct Case
    {
        const char *name;
        QString text;
        int base;
        int extent;
        QString ticked;
        /// A change between ticking and unticking.
        std::function<void(EditorController &)> between;
        QString unticked;
    };
    // Moves the device text by three characters, so untick has to find it where it stands now and
    // not at the offset where it was put in.
    const auto typeAtStart = [](EditorController &editor) { editor.replaceText(0, 0, QStringLiteral("Hi ")); };
    const auto removeIt = [](EditorController &editor) { editor.setDocument(plain(QStringLiteral("gone\n"))); };
    // With ab and the caret at 2, tick adds one break to end the line and one for the blank line,
    // then the text; untick takes both back and leaves ab. With bc selected in abcd, the selection
    // is replaced for good, so a and d end up as ad.
    const Case cases[] = {
        {"empty document: no blank line", {}, 0, 0, deviceText + u'\n', nullptr, QStringLiteral("\n")},
        {"after text: a blank line first", QStringLiteral("ab\n"), 2, 2, QStringLiteral("ab\n\n") + deviceText + u'\n', nullptr,
         QStringLiteral("ab\n")},
        {"only blanks count as empty", QStringLiteral("  \n"), 2, 2, QStringLiteral("  ") + deviceText + u'\n', nullptr,
         QStringLiteral("  \n")},
        {"selected text does not come back", QStringLiteral("abcd\n"), 1, 3, QStringLiteral("a\n\n") + deviceText + QStringLiteral("d\n"),
         nullptr, QStringLiteral("ad\n")},
        {"moved by text before it", QStringLiteral("ab\n"), 2, 2, QStringLiteral("ab\n\n") + deviceText + u'\n', typeAtStart,
         QStringLiteral("Hi ab\n")},
        {"gone: nothing to take", QStringLiteral("ab\n"), 2, 2, QStringLiteral("ab\n\n") + deviceText + u'\n', removeIt,
         QStringLiteral("gone\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorController editor;
        editor.setDocument(plain(c.text));
        editor.setSelection(c.base, c.extent);
        DeviceText device;
        // isTicked is static and reads the document's text, so the box follows what is in the
        // editor and not what the object did before.
        EXPECT_FALSE(DeviceText::isTicked(editor.plainText(), deviceText));
        device.tick(editor, deviceText);
        EXPECT_EQ(editor.plainText(), c.ticked);
        EXPECT_TRUE(DeviceText::isTicked(editor.plainText(), deviceText));
        EXPECT_EQ(editor.selectionStart(), editor.documentLength() - 1);
        // A nullptr in the table makes an empty function, which tests false here; calling it would
        // throw.
        if (c.between)
            c.between(editor);
        device.untick(editor, deviceText);
        EXPECT_EQ(editor.plainText(), c.unticked);
        // A second untick has nothing left to take.
        device.untick(editor, deviceText);
        EXPECT_EQ(editor.plainText(), c.unticked);
    }
    EXPECT_FALSE(DeviceText::isTicked(deviceText, QString())) << "an unknown device text never ticks the box";
}

TEST(ComposerInserts, ADeviceTextReadBackFromJiraTicksTheBoxAndComesOut)
{
    // Jira keeps the words and lines of the text but not its indents or last line break.
    const QString device = QStringLiteral("A: Device Specs\n    1- OS Name: linux\n    2- App: 1.0\n");
    struct Case
    {
        const char *name;
        QString document;
        bool ticked;
        QString unticked;
    };
    // Untick removes from the first word to the last and leaves the breaks around them. In the
    // first case two breaks stand before the text, and its own last break and the closing one
    // follow, which makes four after ab. One differing word, android for linux, keeps the box
    // clear and the document whole.
    const Case cases[] = {
        {"as put in", QStringLiteral("ab\n\n") + device + u'\n', true, QStringLiteral("ab\n\n\n\n")},
        {"indents gone", QStringLiteral("ab\n\nA: Device Specs\n1- OS Name: linux\n2- App: 1.0\n"), true,
         QStringLiteral("ab\n\n\n")},
        {"last break gone", QStringLiteral("A: Device Specs\n    1- OS Name: linux\n    2- App: 1.0"), true, QStringLiteral("\n")},
        {"another device", QStringLiteral("A: Device Specs\n1- OS Name: android\n2- App: 1.0\n"), false,
         QStringLiteral("A: Device Specs\n1- OS Name: android\n2- App: 1.0\n")},
        {"words only", QStringLiteral("Device Specs of linux\n"), false, QStringLiteral("Device Specs of linux\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorController editor;
        editor.setDocument(plain(c.document));
        EXPECT_EQ(DeviceText::isTicked(editor.plainText(), device), c.ticked);
        // This object hasn't ticked anything, so it can't tell which breaks came in with the text.
        DeviceText page;
        page.untick(editor, device);
        EXPECT_EQ(editor.plainText(), c.unticked);
        EXPECT_FALSE(DeviceText::isTicked(editor.plainText(), device));
    }
    EXPECT_FALSE(DeviceText::isTicked(QStringLiteral(" \n"), QStringLiteral(" \n"))) << "a blank device text never ticks";
}

} // namespace
