/*
 * Feeds small JSON documents to the description field's static builders and compares the maps and
 * markup that come back. Three helpers share the wrapping: one takes a content array, one takes a
 * single node and expects a single block, and one styles a fixed text with given marks. Through
 * the tests runs one rule: a malformed node costs its own block, or the list or section that
 * depends on it, while its neighbours still draw. The last test covers the step before, where a
 * field value is turned into document text.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_description_field.h"

#include "support/scoped_env.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

// A description document read into the blocks its view draws.
namespace {

namespace json = boost::json;

// The content is spliced in as raw JSON, so it must be a whole array, brackets included. It is
// read as UTF-8 because one test passes an emoji.
QVariantList blocksOf(const char *content)
{
    return JPDDescriptionFieldWidget::build(QStringLiteral(R"({"type":"doc","version":1,"content":%1})").arg(QString::fromUtf8(content)));
}

// A wrong count is reported without stopping the test; value(0) on an empty list then gives an
// empty map, so later comparisons fail instead of indexing out of range.
QVariantMap onlyBlock(const char *node)
{
    const QVariantList blocks = blocksOf((std::string("[") + node + "]").c_str());
    EXPECT_EQ(blocks.size(), 1) << node;
    return blocks.value(0).toMap();
}

// The fixed text holds <, > and &, so each expected result shows the escaping along with the
// styling. The marks are a raw JSON array.
QString runOf(const char *marks)
{
    return JPDDescriptionFieldWidget::parseText(
        json::parse(std::string(R"({"type":"text","text":"a<b>&c","marks":)") + marks + "}").as_object());
}

TEST(DescriptionDocument, NoDocumentAndNoContentDrawNothing)
{
    // These cover text that is not JSON, JSON that is not an object, a missing or empty content,
    // and a content that is not an array. Each must give an empty list rather than an error.
    for (const char *document : {"", "not json", "[1,2]", "{}", R"({"content":[]})", R"({"content":"text"})"})
        EXPECT_TRUE(JPDDescriptionFieldWidget::build(QString::fromLatin1(document)).isEmpty()) << document;
}

TEST(DescriptionDocument, HeadingsSizeByLevelAndNeedTheirText)
{
    // Levels 1 to 6 step down from 32 to 16; 7 and 0 lie outside that range and both get 14.
    const std::pair<const char *, int> levels[] = {{"1", 32}, {"2", 28}, {"3", 24}, {"4", 20},
                                                   {"5", 18}, {"6", 16}, {"7", 14}, {"0", 14}};
    for (const auto &[level, size] : levels) {
        const QVariantMap heading = onlyBlock(
            (std::string(R"({"type":"heading","attrs":{"level":)") + level + R"(},"content":[{"type":"text","text":"Goals"}]})").c_str());
        EXPECT_EQ(heading.value("type"), "heading");
        EXPECT_EQ(heading.value("text"), "Goals");
        EXPECT_EQ(heading.value("size").toInt(), size) << level;
    }
    // No text child, a fractional level, no attrs: that heading alone is left out.
    const QVariantList blocks = blocksOf(R"([
        {"type":"heading","attrs":{"level":2},"content":[]},
        {"type":"heading","attrs":{"level":2.5},"content":[{"type":"text","text":"x"}]},
        {"type":"heading","content":[{"type":"text","text":"x"}]},
        {"type":"rule"}])");
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].toMap().value("type"), "rule");
}

TEST(DescriptionDocument, MarksStyleARunInOrderAndAnUnknownMarkResetsIt)
{
    // The text is escaped: only the marks make markup.
    EXPECT_EQ(runOf("[]"), "a&lt;b&gt;&amp;c");
    // Underline is the unknown mark here: coming second, it wipes out the bold set before it. In
    // the reverse order below, the bold comes after the reset and stays.
    EXPECT_EQ(runOf(R"([{"type":"strong"},{"type":"underline"}])"), "a&lt;b&gt;&amp;c");
    EXPECT_EQ(runOf(R"([{"type":"underline"},{"type":"strong"}])"), R"(<span style="font-weight:700">a&lt;b&gt;&amp;c</span>)");
    // Several marks share one span, their declarations joined by a semicolon in mark order,
    // instead of nesting a span for each.
    EXPECT_EQ(runOf(R"([{"type":"em"},{"type":"strike"}])"),
              R"(<span style="font-style:italic;text-decoration:line-through">a&lt;b&gt;&amp;c</span>)");
    EXPECT_EQ(runOf(R"([{"type":"textColor","attrs":{"color":"#ff5630"}}])"), R"(<span style="color:#ff5630">a&lt;b&gt;&amp;c</span>)");
    EXPECT_EQ(runOf(R"([{"type":"textColor","attrs":{"color":"#zz5630"}}])"), "") << "a colour that is no number empties the run";
    EXPECT_EQ(runOf(R"([{"type":"subsup","attrs":{"type":"sub"}}])"), "<sub>a&lt;b&gt;&amp;c</sub>");
    // A subsup type other than "sub", here "other", is drawn as superscript.
    EXPECT_EQ(runOf(R"([{"type":"subsup","attrs":{"type":"other"}}])"), "<sup>a&lt;b&gt;&amp;c</sup>");
    EXPECT_EQ(runOf(R"([{"type":"code"}])"),
              R"(<span style="font-family:monospace;background-color:#e0e0e0">a&lt;b&gt;&amp;c</span>)");
    EXPECT_EQ(runOf(R"([{"type":"link","attrs":{"href":"https://example.com"}}])"),
              R"(<span style="color:#2196f3;text-decoration:underline">a&lt;b&gt;&amp;c</span>)")
        << "a link is drawn as one and not followed";
    // A node without a text member yields an empty run, so a hard break adds nothing to the
    // markup.
    EXPECT_EQ(JPDDescriptionFieldWidget::parseText(json::parse(R"({"type":"hardBreak"})").as_object()), "");
}

TEST(DescriptionDocument, ParagraphsAlignByTheirLastAlignmentMark)
{
    // The first column is spliced in after the content array, which is why a marks entry starts
    // with a comma. With center followed by end the result is end; justify is not taken over and
    // gives start.
    const std::pair<const char *, const char *> table[] = {
        {"", "start"},
        {R"(,"marks":[{"type":"alignment","attrs":{"align":"center"}}])", "center"},
        {R"(,"marks":[{"type":"alignment","attrs":{"align":"center"}},{"type":"alignment","attrs":{"align":"end"}}])", "end"},
        {R"(,"marks":[{"type":"alignment","attrs":{"align":"justify"}}])", "start"},
    };
    for (const auto &[marks, align] : table) {
        const QVariantMap paragraph = onlyBlock(
            (std::string(R"({"type":"paragraph","content":[{"type":"text","text":"One "},{"type":"mention","attrs":{"id":"x"}},{"type":"text","text":"two"}])")
             + marks + "}")
                .c_str());
        EXPECT_EQ(paragraph.value("type"), "paragraph");
        EXPECT_EQ(paragraph.value("html"), "One two") << "a mention inside a paragraph is not drawn";
        EXPECT_EQ(paragraph.value("align"), align) << marks;
    }
    // An empty content draws nothing; a missing one an empty paragraph.
    EXPECT_TRUE(blocksOf(R"([{"type":"paragraph","content":[]}])").isEmpty());
    EXPECT_EQ(onlyBlock(R"({"type":"paragraph"})").value("html"), "");
}

TEST(DescriptionDocument, AParagraphStartingWithAnInlineNodeDrawsOnlyThatNode)
{
    // The first child decides the block: the emoji comes first, so the text "launch" after it is
    // lost.
    const QVariantMap emoji = onlyBlock(R"({"type":"paragraph","content":[{"type":"emoji","attrs":{"text":"🚀"}},{"type":"text","text":"launch"}]})");
    EXPECT_EQ(emoji.value("type").toString(), "emoji");
    EXPECT_EQ(emoji.value("text").toString().toStdString(), "🚀");
    // Two entries mean type and text alone, with no html or align as an ordinary paragraph has.
    EXPECT_EQ(emoji.size(), 2);
    const QVariantMap card = onlyBlock(R"({"type":"paragraph","content":[{"type":"inlineCard","attrs":{"url":"https://site/browse/PD-4"}}]})");
    EXPECT_EQ(card, (QVariantMap{{"type", "inlineCard"}, {"url", "https://site/browse/PD-4"}}));
    // The issue key is taken from the card's browse address: .../browse/PD-4 gives PD-4.
    EXPECT_EQ(JpdInlineCard::keyOf(QStringLiteral("https://site/browse/PD-4")), "PD-4");

    // Noon UTC is still March 5 in zones from twelve hours behind to just under twelve ahead, so
    // the expected day holds across them. The node carries the milliseconds as a JSON string, not
    // a number.
    const qint64 noonUtc = QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    const QVariantMap date = onlyBlock(
        (R"({"type":"paragraph","content":[{"type":"date","attrs":{"timestamp":")" + std::to_string(noonUtc) + R"("}}]})").c_str());
    EXPECT_EQ(date, (QVariantMap{{"type", "date"}, {"text", "March 5, 2024"}}));
    EXPECT_EQ(onlyBlock(R"({"type":"paragraph","content":[{"type":"date","attrs":{"timestamp":"abc"}}]})").value("text"), "")
        << "a date that is no number draws an empty box";
}

TEST(DescriptionDocument, ListsTasksAndDecisions)
{
    // A row takes its html from the item's paragraph; the bullet list nested in the first item
    // adds neither a row nor text.
    const QVariantMap ordered = onlyBlock(R"({"type":"orderedList","attrs":{"order":5},"content":[
        {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"First"}]},
                                      {"type":"bulletList","content":[]}]},
        {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Second"}]}]}]})");
    EXPECT_EQ(ordered.value("type"), "orderedList");
    const QVariantList rows = ordered.value("items").toList();
    ASSERT_EQ(rows.size(), 2) << "a nested list is not drawn";
    EXPECT_EQ(rows[0].toMap().value("html"), "First");
    EXPECT_EQ(rows[1].toMap().value("html"), "Second");

    // Task items hold their text directly, without the paragraph a list item needs, and their
    // state becomes the row's done flag.
    const QVariantMap tasks = onlyBlock(R"({"type":"taskList","content":[
        {"type":"taskItem","attrs":{"state":"DONE"},"content":[{"type":"text","text":"Draft"}]},
        {"type":"taskItem","attrs":{"state":"TODO"},"content":[{"type":"text","text":"Review"}]}]})");
    const QVariantList taskRows = tasks.value("items").toList();
    ASSERT_EQ(taskRows.size(), 2);
    EXPECT_EQ(taskRows[0].toMap().value("html"), "Draft");
    EXPECT_TRUE(taskRows[0].toMap().value("done").toBool());
    EXPECT_FALSE(taskRows[1].toMap().value("done").toBool());

    // UNDECIDED contains DECIDED, so the state has to be compared as a whole; a substring search
    // would mark both rows decided.
    const QVariantMap decisions = onlyBlock(R"({"type":"decisionList","content":[
        {"type":"decisionItem","attrs":{"state":"DECIDED"},"content":[{"type":"text","text":"Ship"}]},
        {"type":"decisionItem","attrs":{"state":"UNDECIDED"},"content":[{"type":"text","text":"Price"}]}]})");
    const QVariantList decisionRows = decisions.value("items").toList();
    ASSERT_EQ(decisionRows.size(), 2);
    EXPECT_TRUE(decisionRows[0].toMap().value("decided").toBool());
    EXPECT_FALSE(decisionRows[1].toMap().value("decided").toBool());

    // A list item without its paragraph leaves the whole list out.
    EXPECT_TRUE(blocksOf(R"([{"type":"bulletList","content":[{"type":"listItem"}]}])").isEmpty());
}

TEST(DescriptionDocument, PanelsFillByTheirTypeAndDrawTheirFirstChild)
{
    const std::pair<const char *, const char *> fills[] = {{"info", "#e3f2fd"},    {"note", "#fffde7"},
                                                           {"success", "#e8f5e9"}, {"warning", "#fff3e0"},
                                                           {"error", "#ffebee"},   {"tip", "#eeeeee"}};
    // The panel has a second paragraph, "more", which must not reach the html.
    for (const auto &[type, fill] : fills) {
        const QVariantMap panel = onlyBlock((std::string(R"({"type":"panel","attrs":{"panelType":")") + type
                                             + R"("},"content":[{"type":"paragraph","content":[{"type":"text","text":"Heads up"}]},{"type":"paragraph","content":[{"type":"text","text":"more"}]}]})")
                                                .c_str());
        EXPECT_EQ(panel.value("fill"), fill) << type;
        EXPECT_EQ(panel.value("html"), "Heads up");
    }
}

TEST(DescriptionDocument, CodeRuleMediaAndUnsupportedBlocks)
{
    EXPECT_EQ(onlyBlock(R"({"type":"codeBlock","content":[{"type":"text","text":"let x = 1;"}]})").value("text"), "let x = 1;");
    EXPECT_EQ(onlyBlock(R"({"type":"rule"})").value("type"), "rule");
    // A type the view cannot draw still gives a block, with its name in the text, unlike a broken
    // node of a known type, which is left out. The empty content makes no difference here.
    for (const char *type : {"table", "blockquote", "expand"})
        EXPECT_EQ(onlyBlock((std::string(R"({"type":")") + type + R"(","content":[]})").c_str()).value("text"),
                  QStringLiteral("Unsupported item type: ") + QLatin1String(type));

    // The file address below starts with this base, so the variable must be set before the block
    // is built.
    testing_support::ScopedEnv media{"TRELLIQ_MEDIA_BASE_URL", "https://media.example"};
    // The id is percent-encoded: a1/../b?c becomes a1%2F..%2Fb%3Fc. Left raw, its slashes and dots
    // would lead to another path and the question mark would start a query, cutting off /download.
    const QVariantMap file = onlyBlock(
        R"({"type":"mediaSingle","content":[{"type":"media","attrs":{"type":"file","id":"a1/../b?c","width":320,"height":180}}]})");
    EXPECT_EQ(file.value("url"), "https://media.example/file/a1%2F..%2Fb%3Fc/download") << "the id stays one path segment";
    EXPECT_EQ(file.value("width").toDouble(), 320);
    EXPECT_EQ(file.value("height").toDouble(), 180);
    // External media keeps its block but passes on no address, and without a width and height it
    // falls back to 200 by 200.
    const QVariantMap external = onlyBlock(
        R"({"type":"mediaSingle","content":[{"type":"media","attrs":{"type":"external","url":"https://x/y.png"}}]})");
    EXPECT_EQ(external.value("url"), "");
    EXPECT_EQ(external.value("width").toDouble(), 200);
    EXPECT_EQ(external.value("height").toDouble(), 200);
}

TEST(DescriptionDocument, LayoutColumnsShareByWidthAndDropOnlyTheirBrokenBlocks)
{
    // The heading's level is the string "two", not a number, so that heading fails while the
    // paragraph beside it remains.
    const QVariantMap layout = onlyBlock(R"({"type":"layoutSection","content":[
        {"type":"layoutColumn","attrs":{"width":67},"content":[
            {"type":"heading","attrs":{"level":"two"},"content":[{"type":"text","text":"x"}]},
            {"type":"paragraph","content":[{"type":"text","text":"Left"}]}]},
        {"type":"layoutColumn","attrs":{"width":33},"content":[{"type":"rule"}]}]})");
    const QVariantList columns = layout.value("columns").toList();
    ASSERT_EQ(columns.size(), 2);
    // The share is the column's width as given, 67 and 33, not scaled to a fraction.
    EXPECT_EQ(columns[0].toMap().value("share").toInt(), 67);
    const QVariantList left = columns[0].toMap().value("blocks").toList();
    ASSERT_EQ(left.size(), 1) << "the broken heading inside the column alone is left out";
    EXPECT_EQ(left[0].toMap().value("html"), "Left");
    EXPECT_EQ(columns[1].toMap().value("share").toInt(), 33);

    // A fractional column width leaves the whole section out; the next block still draws.
    const QVariantList blocks = blocksOf(R"([
        {"type":"layoutSection","content":[{"type":"layoutColumn","attrs":{"width":33.5},"content":[]}]},
        {"type":"rule"}])");
    // One block is left, the rule: a column that cannot be read takes its whole section along,
    // unlike a broken block inside a column.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].toMap().value("type"), "rule");
}

TEST(DescriptionDocument, AValueGivesItsDocumentText)
{
    // An object is serialised and a string is passed through as it is, without being quoted again;
    // null and a number give no text. The exact comparison of the object works because Boost.JSON
    // keeps members in insertion order.
    JpdDocument reader;
    EXPECT_EQ(reader.documentOf(JpdValue{json::parse(R"({"type":"doc","content":[]})")}), R"({"type":"doc","content":[]})");
    EXPECT_EQ(reader.documentOf(JpdValue{json::value("{\"content\":[]}")}), "{\"content\":[]}");
    EXPECT_EQ(reader.documentOf(JpdValue{json::value(nullptr)}), "");
    EXPECT_EQ(reader.documentOf(JpdValue{json::value(3)}), "");
}

} // namespace
