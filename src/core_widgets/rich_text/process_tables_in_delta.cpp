/*
 * Turns document operations into Markdown by way of HTML: tables are reduced to their bare map,
 * other operation maps pass through unchanged, and the HTML writer's output is then converted.
 */
#include "core_widgets/rich_text/process_tables_in_delta.h"

#include "core_widgets/rich_text/delta_to_html_converter.h"
#include "core_widgets/rich_text/html_to_markdown.h"

namespace json = boost::json;

QString processTablesInDelta(const json::array &operations)
{
    json::array kept;
    for (const json::value &value : operations) {
        const json::object *operation = value.if_object();
        if (!operation)
            continue;
        const json::value *insert = operation->if_contains("insert");
        const json::object *embed = insert ? insert->if_object() : nullptr;
        const json::value *table = embed ? embed->if_contains("table") : nullptr;
        // An insert of {"table": {...}, "x": 1} keeps only "table"; a "table" that is not a map
        // falls through and is kept as it came.
        if (table && table->is_object()) {
            // The writer draws the table map as the bordered HTML table; styles on a table mean nothing.
            kept.push_back(json::object{{"insert", json::object{{"table", *table}}}});
            continue;
        }
        kept.push_back(*operation);
    }
    return htmlToMarkdown(DeltaToHtmlConverter::convert(kept));
}
