/*
 * Runs the Jira wiki markup writer over rich text operations and compares its output character by
 * character. A table of rows, holding operations as JSON and the expected markup, feeds one loop
 * that parses a row, builds a writer for Cloud or Data Center and converts. Two further tests
 * cover a table held as an object inside a Delta and the static helpers that style a single run.
 * In the operations, bold, colour and the like sit on the text, while list, heading and indent sit
 * on the line break that ends the line.
 */
#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

// Rows are filled by position. Operations and markup have the same type, so swapping them still
// compiles and shows up as a parse error or a failed comparison.
struct WriterCase
{
    // Printed with a failure; with one loop for the whole table, it is what leads back to the row.
    const char *name;
    // Chooses how a mention names its account. For accountId 5b10 and name ann, true gives
    // [~accountId:5b10] and false gives [~ann]. On Cloud an empty accountId falls back to the
    // name, and a mention with just a displayName becomes plain text without brackets.
    bool isCloud;
    // A JSON array of insert operations. A table's cells are keyed by row and column counted from
    // 0, so 1_0 is the first cell of the second row. A cell may be a map with content, a bare
    // string or null, and a missing key writes an empty cell. When the map also has runs, the
    // markup comes from them and not from content. Entries that are not maps, or that have no
    // insert, are passed over.
    const char *operations;
    // The exact text, blanks and line breaks included. Outside raw strings a doubled backslash
    // stands for one: the cell a|b is expected with a single backslash before its bar, since a
    // bare bar would end the cell. A line break inside a cell's runs becomes two backslashes,
    // Jira's forced line break, because a real one would end the table row.
    const char *markup;
};

// A line's format arrives with its break, so the prefix of a line isn't settled until the break is
// read. Take items a to d: bullet, bullet with indent 1, ordered with indent 2, ordered without
// indent. Their prefixes are one asterisk, two asterisks, two asterisks and a hash, then one hash,
// because a deeper item repeats the markers of the levels above it. When one break carries both a
// list and a header, the header wins; header 9 or the list kind checked leaves a plain line.
const WriterCase writerCases[] = {
    {"no operations", false, "[]", ""},
    {"a single line break", false, R"([{"insert":"\n"}])", "\n"},
    {"list then a plain line", false,
     R"([{"insert":"Item one"},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"Item two"},
         {"insert":"\n","attributes":{"list":"bullet"}},{"insert":"After\n"}])",
     "* Item one\n* Item two\n\n\nAfter\n\n"},
    {"ordered list", false,
     R"([{"insert":"one"},{"insert":"\n","attributes":{"list":"ordered"}},{"insert":"two"},
         {"insert":"\n","attributes":{"list":"ordered"}}])",
     "# one\n# two\n"},
    {"heading", false, R"([{"insert":"Title"},{"insert":"\n","attributes":{"header":1}}])",
     "h1.{color:#172b4d}Title{color}\n"},
    {"quote", false, R"([{"insert":"Quoted"},{"insert":"\n","attributes":{"blockquote":true}}])",
     "{quote}Quoted{quote}\n"},
    {"code", false, R"([{"insert":"x = 1","attributes":{"code":true}},{"insert":"\n"}])",
     "{code:java}x = 1\n{code}\n"},
    {"list break first", false, R"([{"insert":"\n","attributes":{"list":"bullet"}}])", "\n"},
    {"quote break first", false, R"([{"insert":"\n","attributes":{"blockquote":true}}])", "{quote}\n{quote}\n"},
    {"earlier lines before a list item", false,
     R"([{"insert":"Intro\nItem"},{"insert":"\n","attributes":{"list":"bullet"}}])", "\nIntro\n\n* Item\n"},
    // The heading marker opens the heading's own line; the line before stays a paragraph.
    {"earlier lines before a heading", false,
     R"([{"insert":"Intro\nTitle"},{"insert":"\n","attributes":{"header":2}}])",
     "Intro\nh2.{color:#172b4d}Title{color}\n"},
    {"earlier lines before a quote", false,
     R"([{"insert":"Intro\nQuoted"},{"insert":"\n","attributes":{"blockquote":true}}])",
     "Intro\n{quote}Quoted{quote}\n"},
    {"image from the device", false, R"([{"insert":{"image":"/var/files/photo.png"}}])", " !photo.png|thumbnail! "},
    {"Jira attachment image", false,
     R"([{"insert":{"image":"https://jira.example/secure/attachment/10001/10001_photo.png"}}])",
     "\n!photo.png|thumbnail!\n"},
    // Pictures and attachments read from Jira stay in their line, where Jira showed them.
    {"named image", true,
     R"([{"insert":{"image":"https://team.atlassian.net/rest/api/3/attachment/content/10010"},
          "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"shot.png"}}])",
     "!shot.png|thumbnail!"},
    {"file with an encoded blank", false, R"([{"insert":{"docx":"/data/files/my%20report.pdf"}}])",
     "\n\n[^my report.pdf]\n"},
    {"video, voice note by path and by name", false,
     R"([{"insert":{"video":"/data/files/clip.mp4"}},{"insert":{"voice":"/data/files/note.aac"}},
         {"insert":{"voice":"https://jira.example/a/1"},"attributes":{"audio":"memo.aac"}}])",
     "\n\n[^clip.mp4]\n\n\n[^note.aac]\n[^memo.aac]"},
    {"video read from HTML", false,
     R"([{"insert":{"video":"https://jira.example/secure/attachment/1/1_demo.mp4"},
          "attributes":{"link":"https://jira.example/secure/attachment/1/1_demo.mp4","videoData":"demo.mp4"}}])",
     "[^demo.mp4]"},
    {"attached document read from HTML", false,
     R"([{"insert":"report.pdf","attributes":{"link":"https://jira.example/x.pdf","file":"report.pdf"}}])",
     "[^report.pdf]"},
    {"table without header flags", false,
     R"([{"insert":{"table":{"columns":[{"name":"Column 1"},{"name":"Column 2"}],"rows":[{},{}],
          "cells":{"0_0":{"content":"a"},"0_1":"b","1_0":{"content":"c"}}}}},{"insert":"\n"}])",
     "| a | b |\n| c |  |\n\n"},
    {"table with a header row", false,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,
          "cells":{"0_0":{"content":"A"},"0_1":{"content":"B"},"1_0":{"content":"1"},"1_1":{"content":"2"}}}}}])",
     "|| A || B ||\n| 1 | 2 |\n"},
    {"header row of a table without rows", false,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[],"hasHeaderRow":true,
          "cells":{"0_0":{"content":"A"},"0_1":{"content":"B"}}}}}])",
     "|| A || B ||\n"},
    {"table with a header column", false,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderColumn":true,
          "cells":{"0_0":"Row 1","0_1":"x","1_0":"Row 2","1_1":null}}}}])",
     "|| Row 1 | x |\n|| Row 2 |  |\n"},
    {"table with both headers", false,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,"hasHeaderColumn":true,
          "cells":{"0_0":"","0_1":"Header 2","1_0":"Row 2","1_1":"v"}}}}])",
     "||  || Header 2 ||\n|| Row 2 | v |\n"},
    {"table map inside the embed's data", false,
     R"([{"insert":{"table":{"table":{"columns":[{}],"rows":[{}],"cells":{"0_0":"in"}}}}}])", "| in |\n"},
    {"bars in cells", false,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[{}],"cells":{"0_0":"a|b","0_1":{"content":"||"}}}}}])",
     "| a\\|b | \\|\\| |\n"},
    {"inline styles", false,
     R"([{"insert":"b","attributes":{"bold":true}},{"insert":"i","attributes":{"italic":true}},
         {"insert":"u","attributes":{"underline":true}},{"insert":"s","attributes":{"strike":true}},
         {"insert":"bi","attributes":{"bold":true,"italic":true}},
         {"insert":"blue","attributes":{"bold":true,"color":"#FF2196F3"}}])",
     "{*}{color:#172b4d}b{color}{*}{_}{color:#172b4d}i{color}{_}{+}{color:#172b4d}u{color}{+}"
     "{-}{color:#172b4d}s{color}{-}{_}{*}{color:#172b4d}bi{color}{*}{_}{*}{color:#0747a6}blue{color}{*}"},
    {"colours of the palette and others", false,
     R"([{"insert":"a","attributes":{"color":"#FF000000"}},{"insert":"b","attributes":{"color":"#DEDE350B"}},
         {"insert":"c","attributes":{"color":"#DEFFBDAD"}},{"insert":"d","attributes":{"color":"#de350b"}},
         {"insert":"e","attributes":{"color":"#ff2196f3"}}])",
     "{color:#172b4d}a{color}{color:#de350b}b{color}{color:#ffbdad}c{color}{color:#de350b}d{color}"
     "{color:#ff2196f3}e{color}"},
    {"a text naming colour is not wrapped", false, R"([{"insert":"color me","attributes":{"bold":true}}])",
     "{*}color me{*}"},
    {"code wins over everything", false,
     R"([{"insert":"x","attributes":{"code":true,"bold":true,"link":"https://example.com"}}])",
     "{code:java}x\n{code}"},
    {"links", false,
     R"([{"insert":"docs","attributes":{"link":"https://example.com"}},{"insert":" "},
         {"insert":"bold","attributes":{"bold":true,"link":"https://example.com/b"}}])",
     "[docs|https://example.com] [{*}{color:#172b4d}bold{color}{*}|https://example.com/b]"},
    {"Cloud mention", true,
     R"([{"insert":{"assignee":{"accountId":"5b10","name":"ann","displayName":"Ann Lee"}}},{"insert":" hi\n"}])",
     "[~accountId:5b10] hi\n"},
    {"Data Center mention", false,
     R"([{"insert":{"assignee":{"accountId":"5b10","name":"ann","displayName":"Ann Lee"}}},{"insert":" hi\n"}])",
     "[~ann] hi\n"},
    {"mention by a plain id", false, R"([{"insert":{"assignee":"jdoe"}}])", "[~jdoe]"},
    {"mentions without the account's kind of id", true,
     R"([{"insert":{"assignee":{"accountId":"","name":"ann"}}},{"insert":" "},
         {"insert":{"assignee":{"displayName":"Nobody"}}}])",
     "[~ann] Nobody"},
    {"other embeds keep their text form", false, R"([{"insert":{"divider":"hr"}}])", "{divider: hr}"},

    // Every run of a formatted line stays inside it, embeds included.
    {"list item of several runs", false,
     R"([{"insert":"Plain "},{"insert":"bold","attributes":{"bold":true}},{"insert":" end"},
         {"insert":"\n","attributes":{"list":"bullet"}}])",
     "* Plain {*}{color:#172b4d}bold{color}{*} end\n"},
    {"mention before a list break", false,
     R"([{"insert":"Ask "},{"insert":{"assignee":{"name":"jdoe"}}},{"insert":"\n","attributes":{"list":"ordered"}}])",
     "# Ask [~jdoe]\n"},
    {"image before a heading break", false,
     R"([{"insert":"See "},{"insert":{"image":"/var/files/p.png"}},{"insert":"\n","attributes":{"header":3}}])",
     "h3.{color:#172b4d}See {color} !p.png|thumbnail! \n"},
    {"quote of several runs", false,
     R"([{"insert":"a "},{"insert":"b","attributes":{"bold":true}},{"insert":"\n","attributes":{"blockquote":true}}])",
     "{quote}a {*}{color:#172b4d}b{color}{*}{quote}\n"},
    {"blanks go outside bold and italic markers", false,
     R"([{"insert":"my color ","attributes":{"bold":true}},{"insert":"next"},
         {"insert":" color it","attributes":{"italic":true}}])",
     "{*}my color{*} next {_}color it{_}"},
    {"empty line after a list line", false,
     R"([{"insert":"a"},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"\n","attributes":{"header":1}},
         {"insert":"b"},{"insert":"\n","attributes":{"header":1}}])",
     "* a\n\nh1.{color:#172b4d}b{color}\n"},
    {"empty list lines of one operation", false,
     R"([{"insert":"a"},{"insert":"\n\n","attributes":{"list":"bullet"}}])", "* a\n\n"},
    {"quoted runs read from HTML share one quote", false,
     R"([{"insert":"a ","attributes":{"blockquote":true}},{"insert":"b","attributes":{"blockquote":true,"bold":true}},
         {"insert":"\n\n"}])",
     "{quote}a {*}{color:#172b4d}b{color}{*}{quote}\n\n"},
    {"code runs share one block", false,
     R"([{"insert":"int","attributes":{"code":true}},{"insert":" x;\ny","attributes":{"code":true,"bold":true}},
         {"insert":"\n\n"}])",
     "{code:java}int x;\ny\n{code}\n\n"},
    {"heading text run keeps its text", false, R"([{"insert":"Head","attributes":{"header":true}},{"insert":"\n"}])",
     "Head\n"},
    {"list of an unknown kind", false, R"([{"insert":"a"},{"insert":"\n","attributes":{"list":"checked"}}])", "a\n"},
    {"heading level out of range", false, R"([{"insert":"a"},{"insert":"\n","attributes":{"header":9}}])", "a\n"},
    {"several formats on one break", false,
     R"([{"insert":"a"},{"insert":"\n","attributes":{"list":"bullet","header":2}}])",
     "h2.{color:#172b4d}a{color}\n"},
    {"table before a list break", false,
     R"([{"insert":{"table":{"columns":[{}],"rows":[{}],"cells":{"0_0":"t"}}}},
         {"insert":"\n","attributes":{"list":"bullet"}}])",
     "| t |\n\n"},
    // Text read from Jira stands for itself; what the person typed keeps its wiki meaning.
    {"text from Jira that looks like markup", false,
     R"([{"insert":"[ IN PROGRESS ] a*b_c {x} !","attributes":{"verbatim":true}},{"insert":" *typed*\n"}])",
     "\\[ IN PROGRESS ] a\\*b\\_c \\{x} \\! *typed*\n"},
    {"paragraph after a list stays one line", false,
     R"([{"insert":"a"},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"bold","attributes":{"bold":true}},
         {"insert":", italic\n"}])",
     "* a\n\n\n{*}{color:#172b4d}bold{color}{*}, italic\n\n"},
    {"nested list items by their depth", false,
     R"([{"insert":"a"},{"insert":"\n","attributes":{"list":"bullet"}},
         {"insert":"b"},{"insert":"\n","attributes":{"list":"bullet","indent":1}},
         {"insert":"c"},{"insert":"\n","attributes":{"list":"ordered","indent":2}},
         {"insert":"d"},{"insert":"\n","attributes":{"list":"ordered"}}])",
     "* a\n** b\n**# c\n# d\n"},
    {"code blocks of their language, without one, and noformat", false,
     R"([{"insert":"SELECT *","attributes":{"code":true,"codeBlock":"code:sql"}},{"insert":"\n"},
         {"insert":"plain","attributes":{"code":true,"codeBlock":"code"}},{"insert":"\n"},
         {"insert":"*raw*","attributes":{"code":true,"codeBlock":"noformat"}},{"insert":"\n"}])",
     "{code:sql}SELECT *\n{code}\n{code}plain\n{code}\n{noformat}*raw*\n{noformat}\n"},
    {"monospace", false, R"([{"insert":"make","attributes":{"monospace":true}},{"insert":"\n"}])", "{{make}}\n"},
    {"full-size Jira picture", false,
     R"([{"insert":{"image":"https://jira.example/secure/attachment/10102/10102_full.png"},"attributes":{"thumbnail":false}}])",
     "!full.png!"},
    {"quoted list is one quote", false,
     R"([{"insert":"a","attributes":{"blockquote":true}},{"insert":"\n","attributes":{"list":"bullet"}},
         {"insert":"b","attributes":{"blockquote":true}},{"insert":"\n","attributes":{"list":"bullet"}},{"insert":"\n"}])",
     "{quote}\n* a\n* b\n{quote}\n\n\n\n"},
    {"paragraphs of one quote", false,
     R"([{"insert":"one","attributes":{"blockquote":true}},{"insert":"\n"},{"insert":"two","attributes":{"blockquote":true}},
         {"insert":"\n\n"}])",
     "{quote}one\ntwo{quote}\n\n"},
    {"cells written from their runs", true,
     R"([{"insert":{"table":{"columns":[{},{}],"rows":[{}],"cells":{
         "0_0":{"content":"Ann","runs":[{"insert":{"assignee":{"accountId":"5b10","name":"","displayName":"Ann"}}}]},
         "0_1":{"content":"bold two","runs":[{"insert":"bold","attributes":{"bold":true}},{"insert":"\ntwo"}]}}}}},
         {"insert":"\n"}])",
     "| [~accountId:5b10] | {*}{color:#172b4d}bold{color}{*}\\\\two |\n\n"},
    {"a cell's runs ending in a line end write no trailing break", false,
     R"([{"insert":{"table":{"columns":[{}],"rows":[{}],"cells":{
         "0_0":{"content":"b","runs":[{"insert":"b","attributes":{"bold":true}},{"insert":"\n\n"}]}}}}},
         {"insert":"\n"}])",
     "| {*}{color:#172b4d}b{color}{*} |\n\n"},
    {"operations that are not maps are skipped", false, R"([1,{"insert":"a"},{"attributes":{}},{"insert":"\n"}])",
     "a\n"},
};

// The order of markers counts as much as their presence: bold italic text has italic outside, bold
// inside and the colour innermost. Eight-digit colours hold their alpha first, so #DEDE350B drops
// DE and comes out as #de350b, while #FF000000 is mapped to the default #172b4d. Code overrides
// other styles and links, because markers inside a code block would show up as text.
TEST(WikiMarkupWriter, DocumentsBecomeJiraWikiMarkup)
{
    // A failed comparison doesn't leave the loop, so one run of the test reports each row that
    // differs.
    for (const WriterCase &c : writerCases) {
        SCOPED_TRACE(c.name);
        // A new writer for each row keeps anything a conversion might leave behind, such as an
        // open list or quote, from reaching the next row.
        const CommentToolbarTypeCommonFunctions writer(c.isCloud);
        // Malformed JSON throws here, which ends the whole test and not just the row, so the rows
        // after it go unchecked until it is mended.
        const boost::json::array operations = boost::json::parse(c.operations).as_array();
        // Blanks and breaks count, and they differ by where an embed came from. The image
        // /var/files/photo.png gets a blank on either side. The attachment address ending in
        // 10001_photo.png loses the number before the name and stands on a line of its own. An
        // image with a name attribute is written in place with no padding. Comparing as
        // std::string makes a mismatch print as readable text.
        EXPECT_EQ(writer.convertJsonToMarkdown(operations).toStdString(), std::string(c.markup));
    }
}

// A Delta can hold a table as a TableBlockEmbed or as a plain map under the key table. Both reach
// the writer through toJson, and their markup has to match, or a table's text would depend on how
// it was put into the document.
TEST(WikiMarkupWriter, ATableObjectWritesAsItsMap)
{
    // Returns a new object on each call, so the embed holds its own cells behind the shared
    // pointer and the two documents have no data in common.
    const auto map = [] {
        return boost::json::parse(R"({"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,
            "cells":{"0_0":"A","0_1":"B","1_0":"1","1_1":"2"}})")
            .as_object();
    };
    Delta withObject;
    withObject.push(std::make_shared<TableBlockEmbed>(std::make_shared<boost::json::object>(map()), 1));
    // This break accounts for the second of the two that close the expected text: the last table
    // row ends with one, and this line adds the other.
    withObject.push(QStringLiteral("\n"));
    Delta withMap;
    withMap.push(boost::json::object{{"table", map()}});
    withMap.push(QStringLiteral("\n"));
    const CommentToolbarTypeCommonFunctions writer(false);
    // With hasHeaderRow set, A and B from row 0 are joined by double bars and 1 and 2 from row 1
    // by single ones. The columns are empty maps here, so the width of the table comes from how
    // many there are and not from their names.
    EXPECT_EQ(writer.convertJsonToMarkdown(withObject.toJson()), QStringLiteral("|| A || B ||\n| 1 | 2 |\n\n"));
    // Alone, this comparison would also pass if both forms were written wrongly in the same way;
    // the literal text above rules that out.
    EXPECT_EQ(writer.convertJsonToMarkdown(withObject.toJson()), writer.convertJsonToMarkdown(withMap.toJson()));
}

// Calls the static helpers without a document around them. A marker that is wrong here belongs to
// the styling of a run; one that is wrong only in the table of rows belongs to the handling of
// lines and blocks.
TEST(WikiMarkupWriter, DefaultColourWrapsOnlyTextsWithoutOne)
{
    // The same default colour that the bold and heading rows show inside their markers.
    EXPECT_EQ(CommentToolbarTypeCommonFunctions::applyDefaultColort(QStringLiteral("word")),
              QStringLiteral("{color:#172b4d}word{color}"));
    // Text that already has a colour comes back as it was, since a second wrap would nest one
    // colour macro in another. The helper is given nothing but the text, so it has to judge by the
    // words in it, which fits the bold row whose text is color me and which gets no default
    // colour.
    EXPECT_EQ(CommentToolbarTypeCommonFunctions::applyDefaultColort(QStringLiteral("{color:#0747a6}w{color}")),
              QStringLiteral("{color:#0747a6}w{color}"));
    // An empty attribute map adds no markers and no default colour either, so an unstyled run
    // reads in the markup just as it was typed.
    EXPECT_EQ(CommentToolbarTypeCommonFunctions::applyAttributes({}, QStringLiteral("as is")), QStringLiteral("as is"));
    // Keys of lines and embeds add nothing to a run.
    const boost::json::object lineKeys{{"header", 1}, {"list", "bullet"}, {"blockquote", true}, {"checked", true},
                                       {"background", "#fffae6"}, {"name", "n"}, {"audio", "a"}, {"style", "s"}};
    // On a line break, this header and list would produce a prefix. On a run they have to stay
    // silent, or a heading's text would be marked once by its run and again by its break.
    EXPECT_EQ(CommentToolbarTypeCommonFunctions::applyAttributes(lineKeys, QStringLiteral("x")), QStringLiteral("x"));
}

} // namespace
