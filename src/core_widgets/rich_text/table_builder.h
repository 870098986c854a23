#pragma once

#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <vector>

/// The tables a writing page inserts, and the edits of their cells.

/// The most rows or columns a new table may have.
inline constexpr int maxTableCount = 100;

/// The three insert-table dialogs: the software composer's starts at 3 by 3
/// with header choices and takes 3 for a field that is not a number; the
/// others start empty and wait for numbers.
enum class TableDialogKind
{
    Description,
    ServiceDesk,
    Software,
};

/// The count a number field of the dialog gives; none keeps the dialog open.
/// Counts run from 0 to `maxTableCount`.
std::optional<int> tableCountFromField(const QString &text, TableDialogKind kind);

/// A new table's map: named columns, rows, and cells whose header cells read
/// "Header n" and "Row n".
boost::json::object buildInsertTable(int rows, int columns, bool hasHeaderRow, bool hasHeaderColumn);

/// "[Table: 2x3]" for a table map with both lists, "[Table]" otherwise.
QString tablePlainText(const boost::json::value &data);

/// The text of one cell, written into the table map itself; its other entries
/// stay, and a cell without an entry gets one that is not a header.
void updateCellValue(boost::json::object &table, int row, int column, const QString &text);

/// A cell's text as the table view shows it, and whether it is drawn bold.
struct TableCellView
{
    QString text;
    bool bold = false;
    /// A header by its place (first row or column of a table with one): shaded.
    bool shaded = false;
    bool operator==(const TableCellView &) const = default;
};

TableCellView tableCellView(const boost::json::object &table, int row, int column);

/// A table map the view can draw: its rows and columns are lists and its cells a map.
bool isDrawableTable(const boost::json::value &data);
/// Each column's width: its own "width" where that is a real number, else `standard`.
std::vector<double> tableColumnWidths(const boost::json::object &table, double standard);
/// The column under `dx` from the table's left edge, or -1 past its last column.
int tableColumnAt(const std::vector<double> &widths, double dx);
