/*
 * Feeds deltas to processTablesInDelta and compares the whole returned text with the expected
 * Markdown. The first test runs literal JSON operation lists through one loop, so a new situation
 * is one more row in its list. The second builds the same table twice, as an embed object and as a
 * plain map, sends both through Delta::toJson and demands equal output. The tests share no state.
 */
#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/process_tables_in_delta.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ProcessTablesInDelta, TablesBecomeMarkdownTablesAndTheTextAroundThemStays)
{
    struct Case
    {
        const char *name;
        const char *operations;
        const char *markdown;
    };
    // Cell keys name the row first and then the column, so "1_0" is the first cell of the second
    // row. A cell may be a map with a content or a bare string, as "1_1":"7" shows. The operations
    // end with a line break, but the expected text has none at its end.
    const Case cases[] = {
        {"a header row heads the Markdown table; a cell may be its text alone",
         R"([{"insert":"Steps\n"},
             {"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,
                 "cells":{"0_0":{"content":"Name"},"0_1":{"content":"Age"},"1_0":{"content":"Ann"},"1_1":"7"}}}},
             {"insert":"\ndone\n"}])",
         "Steps\n\n| Name | Age |\n| --- | --- |\n| Ann | 7 |\n\ndone"},
        {"a header column alone gives the table an empty head",
         R"([{"insert":{"table":{"columns":[{},{}],"rows":[{},{}],"hasHeaderColumn":true,
                 "cells":{"0_0":{"content":"Q1"},"0_1":{"content":"10"},"1_0":{"content":"Q2"},"1_1":{"content":"12"}}}}},
             {"insert":"\n"}])",
         "|  |  |\n| --- | --- |\n| Q1 | 10 |\n| Q2 | 12 |"},
        {"missing and null cells, a cell without content and a null content are empty",
         R"([{"insert":{"table":{"columns":[{},{},{}],"rows":[{},{}],"hasHeaderRow":true,
                 "cells":{"0_0":{"content":"A"},"0_1":null,"0_2":{"isHeader":true},"1_0":{"content":null}}}}},
             {"insert":"\n"}])",
         "| A |  |  |\n| --- | --- | --- |\n|  |  |  |"},
        {"a table's styles are dropped, so it stays a table",
         R"([{"insert":{"table":{"columns":[{}],"rows":[{},{}],"hasHeaderRow":true,
                 "cells":{"0_0":{"content":"H"},"1_0":{"content":"v"}}}},"attributes":{"bold":true}},
             {"insert":"\n"}])",
         "| H |\n| --- |\n| v |"},
        {"what is not an operation map is left out",
         R"(["table",7,null,[{"insert":"x"}],{"insert":"Kept "},{"insert":"bold","attributes":{"bold":true}},
             {"insert":"\n"}])",
         "Kept **bold**"},
        {"a cell's markup characters stay text",
         R"([{"insert":{"table":{"columns":[{}],"rows":[{},{}],"hasHeaderRow":true,
                 "cells":{"0_0":{"content":"<b>x</b>"},"1_0":{"content":"a|b"}}}}},
             {"insert":"\n"}])",
         "| \\<b\\>x\\</b\\> |\n| --- |\n| a\\|b |"},
        {"no operations", "[]", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // parse throws on malformed JSON and as_array throws on anything but an array, so a
        // mistyped case ends the test with an exception instead of comparing a wrong text.
        EXPECT_EQ(processTablesInDelta(boost::json::parse(c.operations).as_array()).toStdString(), c.markdown);
    }
}

TEST(ProcessTablesInDelta, ATableHeldAsTheEmbedObjectGivesTheSameTableAsItsMap)
{
    const char *table = R"({"columns":[{},{}],"rows":[{},{}],"hasHeaderRow":true,
        "cells":{"0_0":{"content":"Header 1"},"0_1":{"content":"Header 2"},"1_0":{"content":"a"},"1_1":{"content":"b"}}})";
    Delta asObject;
    // The second argument has no counterpart in the map form below, so equal output also shows
    // that it leaves no trace in the Markdown.
    asObject.push(std::make_shared<TableBlockEmbed>(
        std::make_shared<boost::json::object>(boost::json::parse(table).as_object()), 1750000000000));
    asObject.push(QStringLiteral("\n"));
    Delta asMap;
    asMap.push(boost::json::object{{"table", boost::json::parse(table)}});
    asMap.push(QStringLiteral("\n"));

    const QString markdown = processTablesInDelta(asObject.toJson());
    EXPECT_EQ(markdown.toStdString(), "| Header 1 | Header 2 |\n| --- | --- |\n| a | b |");
    EXPECT_EQ(processTablesInDelta(asMap.toJson()), markdown);
}

} // namespace
