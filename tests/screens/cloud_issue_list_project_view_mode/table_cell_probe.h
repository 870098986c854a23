#pragma once

#include "qml/loaded_view.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QVariantList>

// A table row draws its cells itself: a cell is found as its row's item and a column, and
// read and tapped where the row says the cell stands.
namespace table_cell_probe {

struct Cell
{
    QQuickItem *row = nullptr;
    int column = -1;

    explicit operator bool() const { return row != nullptr; }
};

/// The cell named "cloudIssueCell_R_C": the shown row item "cloudIssueRow_R" under `root` and
/// column C; none for another name or a row not shown.
inline Cell find(QQuickItem *root, const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^cloudIssueCell_(\\d+)_(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || !root)
        return {};
    QQuickItem *row = findItem(root, QStringLiteral("cloudIssueRow_") + match.captured(1));
    if (!row || !row->isVisible())
        return {};
    return {row, match.captured(2).toInt()};
}

/// What the cell draws, each part a map of its "kind", "box", "text" and look.
inline QVariantList parts(const Cell &cell)
{
    QVariantList described;
    if (cell)
        QMetaObject::invokeMethod(cell.row, "parts", Q_RETURN_ARG(QVariantList, described), Q_ARG(int, cell.column));
    return described;
}

/// The parts of one kind.
inline QVariantList partsOf(const Cell &cell, const QString &kind)
{
    QVariantList matching;
    for (const QVariant &part : parts(cell))
        if (part.toMap().value(QStringLiteral("kind")) == kind)
            matching << part;
    return matching;
}

/// The text the cell shows as drawn: its line of text, or its badge's name.
inline QString text(const Cell &cell)
{
    for (const QVariant &part : parts(cell)) {
        const QVariantMap map = part.toMap();
        const QString kind = map.value(QStringLiteral("kind")).toString();
        if (kind == u"text" || kind == u"badge")
            return map.value(QStringLiteral("text")).toString();
    }
    return {};
}

/// Whether a text drawn in a cell reads as `full`: the whole of it, or its start cut with an
/// ellipsis where the cell is too narrow.
inline bool readsAs(const QString &drawn, const QString &full)
{
    return drawn == full
           || (drawn.endsWith(QChar(0x2026)) && drawn.size() > 1 && full.startsWith(drawn.chopped(1)) && drawn.size() <= full.size());
}

/// The cell's area in the row.
inline QRectF rect(const Cell &cell)
{
    QRectF box;
    if (cell)
        QMetaObject::invokeMethod(cell.row, "cellRect", Q_RETURN_ARG(QRectF, box), Q_ARG(int, cell.column));
    return box;
}

/// The cell's centre in the scene.
inline QPointF centre(const Cell &cell)
{
    return cell ? cell.row->mapToScene(rect(cell).center()) : QPointF();
}

} // namespace table_cell_probe
