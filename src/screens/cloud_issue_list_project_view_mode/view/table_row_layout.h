#pragma once

#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

/// Where each thing of a table row stands: the cells' texts, badges, pictures and chips,
/// placed once when the row gets its cells, then painted and hit from the same places.
namespace table_row_layout {

/// The table's measures: columns of `columnWidth`, a cell inset by `padding` either side.
struct Measures
{
    qreal columnWidth = 150;
    qreal height = 40;
    qreal padding = 6;
    /// Between a picture and its text, and between chips.
    qreal spacing = 6;
    /// The texts' font; badges and chips draw it at 12 pixels.
    QFont font;
    /// Right to left: the first column at the right, each cell's parts from its right edge.
    bool mirrored = false;
};

/// One drawn thing of a cell.
struct Part
{
    enum class Kind { Text, Badge, Picture, Chip, MoreChip };
    Kind kind = Kind::Text;
    /// The box it fills (a badge's or chip's background, a picture's square), in the row.
    QRectF box;
    /// The text as drawn, cut with an ellipsis where it does not fit; a picture's address.
    QString text;
    /// Where the text's line starts (its left end) and its baseline.
    QPointF textOrigin;
    /// A round picture (a person's).
    bool round = false;
};

struct Cell
{
    /// The area a tap on the cell takes.
    QRectF box;
    QList<Part> parts;
};

/// The row's cells by column.
QList<Cell> layOut(const QList<CellView> &cells, const Measures &measures);
/// The badge's and chips' font.
QFont smallFont(const QFont &font, bool bold);
/// The column whose cell holds x, or -1 between cells and beyond them.
int columnAt(const QList<Cell> &cells, QPointF point);

} // namespace table_row_layout
