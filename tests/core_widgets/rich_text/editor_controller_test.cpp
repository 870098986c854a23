#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/delta_to_html_converter.h"
#include "core_widgets/rich_text/editor_controller.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

namespace {

boost::json::value documentOf(const EditorController &controller)
{
    return controller.document().toJson();
}

boost::json::value expectedDocument(const char *json)
{
    return boost::json::parse(json);
}

/// Counts the controller's change notices.
struct ChangeCount
{
    explicit ChangeCount(EditorController &controller)
    {
        QObject::connect(&controller, &EditorController::documentChanged, &controller, [this] { ++changes; });
    }
    int changes = 0;
};

TEST(EditorController, TypingFollowsTheStylesBeforeTheCaretAndThePendingToggles)
{
    EditorController controller;
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"\n"}])"));
    ChangeCount count(controller);

    controller.replaceText(0, 0, QStringLiteral("Hello"));
    EXPECT_EQ(controller.baseOffset(), 5);
    controller.setSelection(0, 5);
    controller.toggleAttribute("bold", true);
    EXPECT_EQ(documentOf(controller),
              expectedDocument(R"([{"insert":"Hello","attributes":{"bold":true}},{"insert":"\n"}])"));
    EXPECT_EQ(controller.selectionStyle(), (boost::json::object{{"bold", true}}));

    // Typed text carries on the run before it.
    controller.setSelection(5, 5);
    controller.replaceText(5, 0, QStringLiteral("!"));
    // A toggle at a collapsed caret waits for the next text and changes no document.
    controller.toggleAttribute("bold", true);
    controller.toggleAttribute("italic", true);
    EXPECT_EQ(controller.selectionStyle(), (boost::json::object{{"italic", true}}));
    const int changesBefore = count.changes;
    controller.replaceText(controller.index(), 0, QStringLiteral(" more"));
    EXPECT_EQ(count.changes, changesBefore + 1);
    EXPECT_TRUE(controller.toggledStyle().empty());
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"Hello!","attributes":{"bold":true}},
        {"insert":" more","attributes":{"italic":true}},{"insert":"\n"}])"));
    EXPECT_EQ(controller.plainText(), QStringLiteral("Hello! more\n"));

    // Toggling an attribute that all of the selection has takes it off.
    controller.setSelection(0, 3);
    controller.toggleAttribute("bold", true);
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"Hel"},
        {"insert":"lo!","attributes":{"bold":true}},{"insert":" more","attributes":{"italic":true}},{"insert":"\n"}])"));
    // Over runs of different styles only the shared ones count.
    controller.setSelection(2, 8);
    EXPECT_EQ(controller.selectionStyle(), boost::json::object());
}

TEST(EditorController, ACaretTakesTheRunItFollowsOrAtALinesStartTheOneItLeads)
{
    Delta document;
    document.push(QStringLiteral("One"), boost::json::object{{"italic", true}});
    document.push(QStringLiteral(" two\n"));
    document.push(QStringLiteral("Bold"), boost::json::object{{"bold", true}});
    document.push(QStringLiteral(" tail\n"));
    EditorController controller;
    controller.setDocument(std::move(document));

    const boost::json::object italic{{"italic", true}}, bold{{"bold", true}}, plain;
    const struct
    {
        int caret;
        boost::json::object style;
    } cases[] = {
        {0, italic}, // the document's start leads into its first run
        {3, italic}, // the end of a run
        {4, plain},  {7, plain}, // inside and at the end of the plain run before the line's break
        {8, bold},   // a line's start leads into its first run
        {12, bold},  {13, plain},
    };
    for (const auto &[caret, style] : cases) {
        controller.setSelection(caret, caret);
        EXPECT_EQ(controller.selectionStyle(), style) << "caret " << caret;
    }
}

TEST(EditorController, ADocumentIsTakenAsItIsWhetherCopiedOrHandedOver)
{
    Delta read;
    read.push(QStringLiteral("Title"));
    read.push(QStringLiteral("\n"), boost::json::object{{"header", 1}});
    read.push(QStringLiteral("two\nlines"), boost::json::object{{"bold", true}});
    read.push(boost::json::object{{"image", "a.png"}});
    const auto expected = expectedDocument(R"([{"insert":"Title"},{"insert":"\n","attributes":{"header":1}},
        {"insert":"two\nlines","attributes":{"bold":true}},{"insert":{"image":"a.png"}},{"insert":"\n"}])");

    EditorController copied;
    copied.replaceText(0, 0, QStringLiteral("before"));
    copied.toggleAttribute("bold", true);
    ASSERT_FALSE(copied.toggledStyle().empty());
    copied.setDocument(read);
    EXPECT_EQ(documentOf(copied), expected);
    EXPECT_EQ(copied.baseOffset(), 0);
    EXPECT_TRUE(copied.toggledStyle().empty()) << "a style waiting for typed text belongs to the old document";
    EXPECT_EQ(read.operations().size(), 4u) << "the caller's document stays whole";

    EditorController handedOver;
    ChangeCount count(handedOver);
    handedOver.setDocument(Delta(read));
    EXPECT_EQ(documentOf(handedOver), expected);
    EXPECT_EQ(count.changes, 1);

    handedOver.setDocument(Delta());
    EXPECT_EQ(documentOf(handedOver), expectedDocument(R"([{"insert":"\n"}])"));
}

TEST(EditorController, TextTypedIntoJirasTextIsThePersonsOwnMarkup)
{
    EditorController controller;
    Delta read;
    read.push(QStringLiteral("[ab]"), boost::json::object{{"bold", true}, {"verbatim", true}});
    read.push(QStringLiteral("\n"));
    controller.setDocument(read);
    controller.replaceText(4, 0, QStringLiteral("*x*"));
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"[ab]","attributes":{"bold":true,"verbatim":true}},
        {"insert":"*x*","attributes":{"bold":true}},{"insert":"\n"}])"));
    EXPECT_EQ(CommentToolbarTypeCommonFunctions(false).convertJsonToMarkdown(controller.document().toJson()),
              QStringLiteral("{*}{color:#172b4d}\\[ab]{color}{*}{*}{color:#172b4d}*x*{color}{*}\n"));
}

TEST(EditorController, ANestedItemLosesItsDepthWithItsList)
{
    EditorController controller;
    Delta read;
    read.push(QStringLiteral("deep"));
    read.push(QStringLiteral("\n"), boost::json::object{{"list", "bullet"}, {"indent", 1}});
    controller.setDocument(read);
    EXPECT_EQ(controller.lineStyleAt(0), (boost::json::object{{"list", "bullet"}, {"indent", 1}}));
    controller.formatText(0, 1, "list", nullptr);
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"deep\n"}])"));
}

TEST(EditorController, LineFormatsStandOnTheLinesTheSelectionTouches)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("one\ntwo\nthree"));
    controller.setSelection(1, 1);
    controller.formatSelection("header", 2);
    EXPECT_EQ(controller.lineStyleAt(0), (boost::json::object{{"header", 2}}));

    // Backwards over the second and third lines.
    controller.setSelection(10, 5);
    controller.toggleAttribute("list", "bullet");
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"one"},{"insert":"\n","attributes":{"header":2}},
        {"insert":"two"},{"insert":"\n","attributes":{"list":"bullet"}},
        {"insert":"three"},{"insert":"\n","attributes":{"list":"bullet"}}])"));
    EXPECT_EQ(controller.selectionStyle(), (boost::json::object{{"list", "bullet"}}));

    // A quote replaces the list; toggling it again leaves a plain line.
    controller.setSelection(5, 5);
    controller.toggleAttribute("blockquote", true);
    EXPECT_EQ(controller.lineStyleAt(5), (boost::json::object{{"blockquote", true}}));
    controller.toggleAttribute("blockquote", true);
    EXPECT_EQ(controller.lineStyleAt(5), boost::json::object());
    controller.setSelection(0, 0);
    controller.formatSelection("header", nullptr);
    EXPECT_EQ(controller.lineStyleAt(0), boost::json::object());
    EXPECT_EQ(CommentToolbarTypeCommonFunctions(false).convertJsonToMarkdown(controller.document().toJson()),
              QStringLiteral("\none\ntwo\n\n* three\n"));
}

TEST(EditorController, ANewLineKeepsAListAndEndsAHeading)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("item"));
    controller.formatSelection("list", "ordered");
    controller.replaceText(4, 0, QStringLiteral("\nnext"));
    controller.replaceText(9, 0, QStringLiteral("\nTitle"));
    controller.formatSelection("list", nullptr);
    controller.formatSelection("header", 1);
    controller.replaceText(controller.index(), 0, QStringLiteral("\nbody"));
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"item"},
        {"insert":"\n","attributes":{"list":"ordered"}},{"insert":"next"},
        {"insert":"\n","attributes":{"list":"ordered"}},{"insert":"Title"},
        {"insert":"\n","attributes":{"header":1}},{"insert":"body\n"}])"));
}

TEST(EditorController, EditsReplaceRangesAndKeepTheClosingLineBreak)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("ab\ncd"));
    // Deleting across the line break joins the lines; the closing break survives any length.
    controller.replaceText(1, 3, QString());
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"ad\n"}])"));
    controller.replaceText(0, 100, QString());
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"\n"}])"));
    controller.replaceText(-5, 0, QStringLiteral("x"));
    controller.setSelection(40, -3);
    EXPECT_EQ(controller.baseOffset(), 1);
    EXPECT_EQ(controller.extentOffset(), 0);
}

TEST(EditorController, ImagesReplaceABackwardSelectionWithTheCaretBehind)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("abcdef"));
    controller.setSelection(5, 1);
    EXPECT_EQ(controller.index(), 1);
    EXPECT_EQ(controller.length(), 4);
    controller.insertImageBlock(QStringLiteral("/cache/pasted.png"));
    EXPECT_EQ(controller.baseOffset(), 2);
    EXPECT_EQ(controller.extentOffset(), 2);
    controller.insertVideoBlock(QStringLiteral("https://jira.example/v.mp4"));
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"a"},{"insert":{"image":"/cache/pasted.png"}},
        {"insert":{"video":"https://jira.example/v.mp4"}},{"insert":"f\n"}])"));
    EXPECT_EQ(controller.plainText(), QStringLiteral("a\uFFFC\uFFFCf\n"));
    EXPECT_EQ(controller.documentLength(), 5);
}

TEST(EditorController, ALinkDoesNotRunOnPastItsEnd)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("docs"));
    controller.formatText(0, 4, "link", "https://example.com");
    controller.replaceText(2, 0, QStringLiteral("X"));
    controller.replaceText(5, 0, QStringLiteral(" after"));
    EXPECT_EQ(documentOf(controller), expectedDocument(R"([{"insert":"doXcs","attributes":{"link":"https://example.com"}},
        {"insert":" after\n"}])"));
}

TEST(EditorController, CodeOverSeveralLinesStaysOneBlock)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("int x;\nreturn x;"));
    controller.setSelection(0, 16);
    controller.toggleAttribute("code", true);
    controller.replaceText(16, 0, QStringLiteral("\n// end"));
    EXPECT_EQ(CommentToolbarTypeCommonFunctions(false).convertJsonToMarkdown(controller.document().toJson()),
              QStringLiteral("{code:java}int x;\nreturn x;\n// end\n{code}\n"));
}

TEST(EditorController, ANewDocumentStartsAtItsBeginning)
{
    EditorController controller;
    controller.replaceText(0, 0, QStringLiteral("old text"));
    ChangeCount count(controller);
    Delta document;
    document.push(std::make_shared<TableBlockEmbed>(
        std::make_shared<boost::json::object>(boost::json::parse(R"({"columns":[],"rows":[],"cells":{}})").as_object()),
        7));
    controller.setDocument(document);
    EXPECT_EQ(count.changes, 1);
    EXPECT_EQ(controller.baseOffset(), 0);
    EXPECT_EQ(controller.plainText(), QStringLiteral("\uFFFC\n"));
    // The embed object itself stays in the document, so the table view edits the document's own map.
    const auto *embed = std::get_if<std::shared_ptr<BlockEmbed>>(&controller.document().operations().front().insert);
    ASSERT_TRUE(embed);
    EXPECT_EQ((*embed)->type(), QStringLiteral("table"));
}

TEST(DeltaToHtmlConverter, DocumentsBecomeMailHtmlWithEveryTextEscaped)
{
    const boost::json::array operations = boost::json::parse(R"([
        {"insert":"Title <1>"},{"insert":"\n","attributes":{"header":2}},
        {"insert":"Plain & "},{"insert":"bold","attributes":{"bold":true,"color":"#FF2196F3"}},
        {"insert":" "},{"insert":"link","attributes":{"link":"https://example.com/?a=1&b=\"2\""}},{"insert":"\n"},
        {"insert":"one"},{"insert":"\n","attributes":{"list":"bullet"}},
        {"insert":"two"},{"insert":"\n","attributes":{"list":"bullet"}},
        {"insert":"first"},{"insert":"\n","attributes":{"list":"ordered"}},
        {"insert":"quoted"},{"insert":"\n","attributes":{"blockquote":true}},
        {"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,
            "cells":{"0_0":{"content":"<b>A</b>"},"0_1":"B","1_0":{"content":"1 & 2"}}}}},
        {"insert":"\n"},
        {"insert":{"image":"https://jira.example/a.png"}},{"insert":{"assignee":{"displayName":"Ann <Lee>"}}},
        {"insert":"\n\n"}])")
                                                 .as_array();
    EXPECT_EQ(DeltaToHtmlConverter::convert(operations).toStdString(),
              "<h2>Title &lt;1&gt;</h2>"
              "<p>Plain &amp; <strong><span style=\"color:#FF2196F3\">bold</span></strong> "
              "<a href=\"https://example.com/?a=1&amp;b=&quot;2&quot;\">link</a></p>"
              "<ul><li>one</li><li>two</li></ul><ol><li>first</li></ol>"
              "<blockquote>quoted</blockquote>"
              "<table border=\"1\" cellpadding=\"5\" cellspacing=\"0\" style=\"border-collapse: collapse;\">\n"
              "<tr><th>&lt;b&gt;A&lt;/b&gt;</th><th>B</th></tr>\n<tr><td>1 &amp; 2</td><td></td></tr>\n</table>"
              "<p><img src=\"https://jira.example/a.png\"/>@Ann &lt;Lee&gt;</p><p><br/></p>");
}

} // namespace
