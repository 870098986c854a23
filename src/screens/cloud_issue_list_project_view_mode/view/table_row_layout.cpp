#include "screens/cloud_issue_list_project_view_mode/view/table_row_layout.h"

#include "screens/cloud_issue_list_project_view_mode/view/chip_fit.h"

#include <QFontMetricsF>
#include <QtMath>

namespace table_row_layout {

namespace {

constexpr qreal kChipHeight = 20;

/// Lays a cell's parts out from its leading edge: left to right, or from its right edge
/// when mirrored.
class CellWriter
{
public:
    CellWriter(Cell &cell, const Measures &measures) : m_cell(cell), m_measures(measures) {}

    /// A box of this size at `lead` from the leading edge, centred on the row's height.
    QRectF place(qreal lead, QSizeF size) const
    {
        const QRectF &box = m_cell.box;
        const qreal x = m_measures.mirrored ? box.right() - lead - size.width() : box.left() + lead;
        return {QPointF(x, box.top() + (box.height() - size.height()) / 2), size};
    }

    /// A line of text cut to `width` (none: its own), drawn from the box's start and
    /// centred in its height.
    Part text(Part::Kind kind, QRectF box, const QString &text, const QFontMetricsF &metrics, qreal inset) const
    {
        Part part;
        part.kind = kind;
        part.box = box;
        const qreal room = box.width() - 2 * inset;
        part.text = metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideRight, room) : text;
        const qreal lineHeight = qCeil(metrics.height());
        const qreal advance = metrics.horizontalAdvance(part.text);
        // The line stands at the box's leading end, after the inset.
        const qreal x = m_measures.mirrored ? box.right() - inset - advance : box.left() + inset;
        part.textOrigin = {x, box.top() + (box.height() - lineHeight) / 2 + metrics.ascent()};
        return part;
    }

    void add(Part part) { m_cell.parts << std::move(part); }

private:
    Cell &m_cell;
    const Measures &m_measures;
};

qreal widthOf(const QFontMetricsF &metrics, const QString &text)
{
    return qCeil(metrics.horizontalAdvance(text));
}

void layOutChips(CellWriter &writer, const CellView &view, const Measures &measures, qreal cellWidth)
{
    const QFontMetricsF metrics(smallFont(measures.font, false));
    const ChipFit fit = chip_fit::tablet(int(view.chips.size()));
    // Each shown value has a box of the slot's width, held to the cell (a lone value's box is
    // the whole value area), its chip cut to the box; the boxes follow the row's direction.
    const qreal slot = std::min(fit.slot, cellWidth);
    // Right to left, custom labels' and options' chips keep to the right of their boxes, as
    // the card's do; the labels field's stay at the left.
    const bool atRight = measures.mirrored && view.chipsLead();
    qreal lead = 0;
    for (int i = 0; i < fit.shown; ++i) {
        const QRectF box = writer.place(lead, QSizeF(slot, kChipHeight));
        const qreal width = std::min(widthOf(metrics, view.chips.at(i)) + 8, slot);
        const QRectF chip(atRight ? box.right() - width : box.left(), box.top(), width, kChipHeight);
        writer.add(writer.text(Part::Kind::Chip, chip, view.chips.at(i), metrics, 4));
        lead += slot + measures.spacing;
    }
    if (fit.more > 0) {
        const QString more = QStringLiteral("+%1").arg(fit.more);
        const QRectF box = writer.place(lead, QSizeF(widthOf(metrics, more) + 8, kChipHeight));
        writer.add(writer.text(Part::Kind::MoreChip, box, more, metrics, 4));
    }
}

} // namespace

QFont smallFont(const QFont &font, bool bold)
{
    QFont small = font;
    small.setPixelSize(12);
    small.setBold(bold);
    return small;
}

QList<Cell> layOut(const QList<CellView> &cells, const Measures &measures)
{
    const qreal rowWidth = measures.columnWidth * qreal(cells.size());
    const qreal cellWidth = measures.columnWidth - 2 * measures.padding;
    const QFontMetricsF metrics(measures.font);
    QList<Cell> laid;
    laid.reserve(cells.size());
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const CellView &view = cells.at(column);
        const qreal start = measures.padding + measures.columnWidth * qreal(column);
        Cell cell;
        cell.box = QRectF(measures.mirrored ? rowWidth - start - cellWidth : start, 0, cellWidth, measures.height);
        CellWriter writer(cell, measures);
        if (view.badge()) {
            const QFontMetricsF bold(smallFont(measures.font, true));
            const QRectF box = writer.place(0, QSizeF(widthOf(bold, view.text) + 16, qCeil(bold.height()) + 8));
            // A badge is as wide as its name: the name is never cut.
            writer.add(writer.text(Part::Kind::Badge, box, view.text, bold, 8));
        } else if (view.chipped()) {
            layOutChips(writer, view, measures, cellWidth);
        } else if (view.textShown()) {
            qreal lead = 0;
            if (view.pictured()) {
                const qreal side = view.round() ? 20 : 16;
                Part picture;
                picture.kind = Part::Kind::Picture;
                picture.box = writer.place(0, QSizeF(side, side));
                picture.text = view.icon;
                picture.round = view.round();
                writer.add(picture);
                lead = side + measures.spacing;
            }
            const qreal width = std::min(widthOf(metrics, view.text), std::max<qreal>(0, cellWidth - lead));
            const QRectF box = writer.place(lead, QSizeF(width, qCeil(metrics.height())));
            writer.add(writer.text(Part::Kind::Text, box, view.text, metrics, 0));
        }
        laid << std::move(cell);
    }
    return laid;
}

int columnAt(const QList<Cell> &cells, QPointF point)
{
    for (qsizetype column = 0; column < cells.size(); ++column)
        if (cells.at(column).box.contains(point))
            return int(column);
    return -1;
}

} // namespace table_row_layout
