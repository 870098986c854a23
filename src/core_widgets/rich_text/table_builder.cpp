/*
 * Makes new table maps, writes cell text into them and reads back what a view needs to draw them
 * and to find the column under a point. Cells are kept in a map with "row_column" keys, and the
 * builder, the edit and the cell view share one function for the key, so they agree on it. The
 * readers test the kind of an entry before they use it and fall back to a default when it is
 * missing or of another kind.
 */
#include "core_widgets/rich_text/table_builder.h"

#include <boost/json/serialize.hpp>

namespace json = boost::json;

namespace {

// Rows and columns count from 0. The underscore keeps cells apart: row 1, column 11 is "1_11" and
// row 11, column 1 is "11_1", while without it both would be "111".
std::string cellKey(int row, int column)
{
    return std::to_string(row) + '_' + std::to_string(column);
}

// A missing flag, or one that is not a boolean, counts as false.
bool tableFlag(const json::object &table, const char *key)
{
    const json::value *value = table.if_contains(key);
    return value && value->is_bool() && value->as_bool();
}

// Strings are shown without quotes and null as nothing; other values appear as their JSON, so the
// number 5 reads "5" and true reads "true".
QString cellText(const json::value &value)
{
    if (const json::string *text = value.if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value.is_null())
        return {};
    return QString::fromStdString(json::serialize(value));
}

} // namespace

std::optional<int> tableCountFromField(const QString &text, TableDialogKind kind)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok)
        return kind == TableDialogKind::Software ? std::optional(3) : std::nullopt;
    // A number out of range is refused for each dialog kind: "101" gives none even for Software,
    // whose 3 only replaces text that does not convert.
    if (count < 0 || count > maxTableCount)
        return std::nullopt;
    return count;
}

json::object buildInsertTable(int rows, int columns, bool hasHeaderRow, bool hasHeaderColumn)
{
    // Limits the work for callers that did not go through tableCountFromField(): -1 becomes 0 and
    // 250 becomes 100.
    rows = std::clamp(rows, 0, maxTableCount);
    columns = std::clamp(columns, 0, maxTableCount);
    json::array columnList;
    for (int c = 0; c < columns; ++c) {
        // With a header column, three columns are named "Header", "Column 2" and "Column 3";
        // without one the first is "Column 1".
        const bool header = c == 0 && hasHeaderColumn;
        columnList.push_back(json::object{{"name", header ? std::string("Header") : "Column " + std::to_string(c + 1)},
                                          {"index", c},
                                          {"isHeader", header}});
    }
    json::array rowList;
    for (int r = 0; r < rows; ++r)
        rowList.push_back(json::object{{"index", r}, {"isHeader", r == 0 && hasHeaderRow}});
    json::object cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool inHeaderRow = hasHeaderRow && r == 0;
            const bool inHeaderColumn = hasHeaderColumn && c == 0;
            std::string content;
            // The header row wins in the corner. With both headers, cell 0_0 stays empty, 0_1
            // reads "Header 2" and 1_0 reads "Row 2"; with only a header column, 0_0 reads "Row
            // 1".
            if (inHeaderRow) {
                if (c > 0)
                    content = "Header " + std::to_string(c + 1);
                else if (!hasHeaderColumn)
                    content = "Header 1";
            } else if (inHeaderColumn) {
                content = "Row " + std::to_string(r + 1);
            }
            cells[cellKey(r, c)] = json::object{{"content", content}, {"isHeader", inHeaderRow || inHeaderColumn}};
        }
    }
    // There is no "tableId" here; TableBlockEmbed adds one when it takes the map.
    return json::object{{"columns", std::move(columnList)},
                        {"rows", std::move(rowList)},
                        {"cells", std::move(cells)},
                        {"hasHeaderRow", hasHeaderRow},
                        {"hasHeaderColumn", hasHeaderColumn}};
}

QString tablePlainText(const json::value &data)
{
    const json::object *table = data.if_object();
    const json::value *rows = table ? table->if_contains("rows") : nullptr;
    const json::value *columns = table ? table->if_contains("columns") : nullptr;
    if (!rows || !columns || !rows->is_array() || !columns->is_array())
        return QStringLiteral("[Table]");
    return QStringLiteral("[Table: %1x%2]").arg(rows->as_array().size()).arg(columns->as_array().size());
}

void updateCellValue(json::object &table, int row, int column, const QString &text)
{
    // operator[] adds a null entry when "cells" is missing, so one test covers both a missing
    // entry and one of another kind; the latter is replaced.
    json::value &cells = table["cells"];
    if (!cells.is_object())
        cells = json::object();
    json::value &cell = cells.as_object()[cellKey(row, column)];
    // A new entry is null here and takes the other branch, as does a cell stored as a bare value,
    // which is replaced by a map.
    if (cell.is_object()) {
        cell.as_object()["content"] = text.toStdString();
        // The formatted runs read from Jira are the old text's.
        cell.as_object().erase("runs");
    }
    else
        cell = json::object{{"content", text.toStdString()}, {"isHeader", false}};
}

TableCellView tableCellView(const json::object &table, int row, int column)
{
    TableCellView view;
    view.shaded = (tableFlag(table, "hasHeaderRow") && row == 0) || (tableFlag(table, "hasHeaderColumn") && column == 0);
    view.bold = view.shaded;
    const json::value *cells = table.if_contains("cells");
    const json::value *cell = cells && cells->is_object() ? cells->as_object().if_contains(cellKey(row, column)) : nullptr;
    if (!cell)
        return view;
    if (const json::object *map = cell->if_object()) {
        if (const json::value *content = map->if_contains("content"))
            view.text = cellText(*content);
        // The cell's own flag overrides its place for bold but not for shading: a cell of the
        // header row with "isHeader" false is shaded and not bold.
        if (const json::value *header = map->if_contains("isHeader"); header && header->is_bool())
            view.bold = header->as_bool();
        return view;
    }
    // A cell may also be a bare value instead of a map; its bold then follows its place.
    view.text = cellText(*cell);
    return view;
}

bool isDrawableTable(const json::value &data)
{
    const json::object *table = data.if_object();
    if (!table)
        return false;
    const json::value *rows = table->if_contains("rows");
    const json::value *columns = table->if_contains("columns");
    const json::value *cells = table->if_contains("cells");
    return rows && rows->is_array() && columns && columns->is_array() && cells && cells->is_object();
}

std::vector<double> tableColumnWidths(const json::object &table, double standard)
{
    std::vector<double> widths;
    const json::value *columns = table.if_contains("columns");
    if (!columns || !columns->is_array())
        return widths;
    for (const json::value &column : columns->as_array()) {
        const json::value *width = column.is_object() ? column.as_object().if_contains("width") : nullptr;
        // Boost.JSON keeps 120 as an integer and 120.0 as a double, so a width of 120 gets
        // `standard` and 120.0 is used. Zero and negative widths get `standard` too.
        widths.push_back(width && width->is_double() && width->as_double() > 0 ? width->as_double() : standard);
    }
    return widths;
}

int tableColumnAt(const std::vector<double> &widths, double dx)
{
    double left = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        left += widths[c];
        // An edge belongs to the column on its right: with widths 100 and 50, 99 gives 0, 100
        // gives 1 and 150 gives -1.
        if (dx < left)
            return int(c);
    }
    return -1;
}
