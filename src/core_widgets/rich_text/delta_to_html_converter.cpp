/*
 * Turns a list of insert operations into one HTML string, line by line. convert() gathers the
 * pieces of the current line, text through inlineHtml() and embeds through embedHtml(), and writes
 * the line only when a newline arrives, because the attributes on that newline decide whether it
 * becomes a list item, heading, quote or paragraph. tableHtml() serves table embeds and can also
 * be called by itself. Text is escaped before any tag is put around it, so later steps must not
 * escape the line again.
 */
#include "core_widgets/rich_text/delta_to_html_converter.h"

#include <QStringList>

#include <boost/json/serialize.hpp>

namespace json = boost::json;

namespace {

// Gives the unescaped text of any JSON value, so callers escape the result themselves. A string is
// read by its stored length, null becomes empty text, and anything else is written as JSON: the
// number 5 gives "5".
QString htmlText(const json::value &value)
{
    if (const json::string *text = value.if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value.is_null())
        return {};
    return QString::fromStdString(json::serialize(value));
}

// Only a JSON true counts: a missing key, the number 1 or the string "true" all read as false.
bool htmlFlag(const json::object &map, const char *key)
{
    const json::value *value = map.if_contains(key);
    return value && value->is_bool() && value->as_bool();
}

// Wraps from the inside out, so the order of the tests fixes the nesting: code is innermost and
// the link outermost. Text "x" with bold and italic gives <em><strong>x</strong></em>. The first
// argument must already be HTML, as it is inserted unchanged.
QString inlineHtml(const QString &escaped, const json::object &attributes)
{
    QString out = escaped;
    if (htmlFlag(attributes, "code"))
        out = QLatin1String("<code>") + out + QLatin1String("</code>");
    if (const json::value *color = attributes.if_contains("color"))
        out = QLatin1String("<span style=\"color:") + htmlText(*color).toHtmlEscaped() + QLatin1String("\">") + out
            + QLatin1String("</span>");
    if (htmlFlag(attributes, "bold"))
        out = QLatin1String("<strong>") + out + QLatin1String("</strong>");
    if (htmlFlag(attributes, "italic"))
        out = QLatin1String("<em>") + out + QLatin1String("</em>");
    if (htmlFlag(attributes, "underline"))
        out = QLatin1String("<u>") + out + QLatin1String("</u>");
    if (htmlFlag(attributes, "strike"))
        out = QLatin1String("<s>") + out + QLatin1String("</s>");
    if (const json::value *link = attributes.if_contains("link"))
        out = QLatin1String("<a href=\"") + htmlText(*link).toHtmlEscaped() + QLatin1String("\">") + out
            + QLatin1String("</a>");
    return out;
}

// Only the first key of the embed is looked at, as its kind, and that key's value is the data. An
// empty embed gives nothing; an unknown kind falls through to its data as escaped text.
QString embedHtml(const json::object &embed)
{
    if (embed.empty())
        return {};
    const std::string_view kind = embed.begin()->key();
    const json::value &data = embed.begin()->value();
    if (kind == "table" && data.is_object()) {
        // The map may sit one level deeper under a second "table" key; without an inner object the
        // outer one is taken as the table itself.
        const json::value *inner = data.as_object().if_contains("table");
        return DeltaToHtmlConverter::tableHtml(inner && inner->is_object() ? inner->as_object() : data.as_object());
    }
    if (kind == "image")
        return QLatin1String("<img src=\"") + htmlText(data).toHtmlEscaped() + QLatin1String("\"/>");
    if (kind == "video")
        return QLatin1String("<a href=\"") + htmlText(data).toHtmlEscaped() + QLatin1String("\">")
            + htmlText(data).toHtmlEscaped() + QLatin1String("</a>");
    if (kind == "assignee") {
        const json::value *name = data.is_object() ? data.as_object().if_contains("displayName") : nullptr;
        return QLatin1Char('@') + htmlText(name ? *name : data).toHtmlEscaped();
    }
    return htmlText(data).toHtmlEscaped();
}

} // namespace

// The "rows" and "columns" arrays alone set the size, and a missing or non-array one counts as
// zero. Cells are looked up by position, so a cell outside that size is not written and a position
// without a cell becomes an empty one.
QString DeltaToHtmlConverter::tableHtml(const json::object &table)
{
    const json::value *rows = table.if_contains("rows");
    const json::value *columns = table.if_contains("columns");
    const json::value *cells = table.if_contains("cells");
    const size_t rowCount = rows && rows->is_array() ? rows->as_array().size() : 0;
    const size_t columnCount = columns && columns->is_array() ? columns->as_array().size() : 0;
    const bool headerRow = htmlFlag(table, "hasHeaderRow");
    const bool headerColumn = htmlFlag(table, "hasHeaderColumn");
    QString out = QStringLiteral(
        "<table border=\"1\" cellpadding=\"5\" cellspacing=\"0\" style=\"border-collapse: collapse;\">\n");
    for (size_t r = 0; r < rowCount; ++r) {
        out += QLatin1String("<tr>");
        for (size_t c = 0; c < columnCount; ++c) {
            // The key is row, underscore, column, both from zero: the second cell of the first row
            // is "0_1".
            const json::value *cell = cells && cells->is_object()
                ? cells->as_object().if_contains(std::to_string(r) + '_' + std::to_string(c))
                : nullptr;
            QString content;
            // A cell is either an object with its text under "content" or the bare value itself.
            if (cell && cell->is_object()) {
                const json::value *text = cell->as_object().if_contains("content");
                content = text ? htmlText(*text) : QString();
            } else if (cell) {
                content = htmlText(*cell);
            }
            const char *tag = (headerRow && r == 0) || (headerColumn && c == 0) ? "th" : "td";
            out += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>') + content.toHtmlEscaped()
                + QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>');
        }
        out += QLatin1String("</tr>\n");
    }
    return out + QLatin1String("</table>");
}

QString DeltaToHtmlConverter::convert(const json::array &operations)
{
    QString out;
    QString line;
    QString openList; // "ul" or "ol" while list items are being written
    // Does nothing when no list is open, so it can be called before every line that is not a list
    // item and once more at the end.
    const auto closeList = [&]() {
        if (!openList.isEmpty())
            out += QLatin1String("</") + openList + QLatin1Char('>');
        openList.clear();
    };
    // Writes the gathered line as one block and empties it for the next. The tests run by
    // precedence: list, header, blockquote, table, then plain paragraph.
    const auto endLine = [&](const json::object &lineAttributes) {
        const json::value *list = lineAttributes.if_contains("list");
        const json::value *header = lineAttributes.if_contains("header");
        if (list) {
            const QString tag = htmlText(*list) == QLatin1String("ordered") ? QStringLiteral("ol") : QStringLiteral("ul");
            // Neighbouring items of one type share a list; a change from "ol" to "ul" closes the
            // first and opens the second. Any list value except "ordered" gives "ul".
            if (openList != tag) {
                closeList();
                out += QLatin1Char('<') + tag + QLatin1Char('>');
                openList = tag;
            }
            out += QLatin1String("<li>") + line + QLatin1String("</li>");
        } else {
            closeList();
            // Only whole numbers from 1 to 6 have a heading tag: 2 gives h2, while 7 goes on to
            // the later tests.
            if (header && header->is_int64() && header->as_int64() >= 1 && header->as_int64() <= 6) {
                const QString tag = QLatin1Char('h') + QString::number(header->as_int64());
                out += QLatin1Char('<') + tag + QLatin1Char('>') + line + QLatin1String("</") + tag + QLatin1Char('>');
            } else if (htmlFlag(lineAttributes, "blockquote")) {
                out += QLatin1String("<blockquote>") + line + QLatin1String("</blockquote>");
            } else if (line.startsWith(QLatin1String("<table")) && line.endsWith(QLatin1String("</table>"))) {
                // Typed text cannot reach this branch by looking like a table, because its "<" has
                // become "&lt;" by now.
                out += line; // a table is a block of its own
            } else {
                out += QLatin1String("<p>") + (line.isEmpty() ? QStringLiteral("<br/>") : line) + QLatin1String("</p>");
            }
        }
        line.clear();
    };

    for (const json::value &value : operations) {
        const json::object *operation = value.if_object();
        const json::value *insert = operation ? operation->if_contains("insert") : nullptr;
        if (!insert)
            continue;
        static const json::object noAttributes;
        const json::value *attributesValue = operation->if_contains("attributes");
        const json::object &attributes =
            attributesValue && attributesValue->is_object() ? attributesValue->as_object() : noAttributes;
        // An embed joins the current line like a piece of text and does not end it.
        if (const json::object *embed = insert->if_object()) {
            line += inlineHtml(embedHtml(*embed), attributes);
            continue;
        }
        // Each break between two parts is one newline, so endLine() runs before every part but the
        // first. For "a\nb", "a" is written as a paragraph and "b" stays in the line for later
        // operations. A lone "\n" splits into two empty parts and so only ends the line.
        const QStringList parts = htmlText(*insert).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                endLine(attributes);
            if (!parts[i].isEmpty())
                line += inlineHtml(parts[i].toHtmlEscaped(), attributes);
        }
    }
    // Text after the last newline has no line attributes and is written by the default rules.
    if (!line.isEmpty())
        endLine({});
    closeList();
    return out;
}
