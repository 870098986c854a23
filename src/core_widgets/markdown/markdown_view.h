#pragma once

#include "core_widgets/markdown/markdown_style_sheet.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

/// One link of a built text: what a tap on it hands to the caller.
struct MarkdownLink
{
    QString text;
    QString destination;
    /// Empty when the link has none.
    QString title;
    bool operator==(const MarkdownLink &) const = default;
};

/// A piece of a flow of inline content: rich text (Qt's HTML subset, links written as
/// "link:N" into the build's link list), a picture or a code block's text.
struct MarkdownItem
{
    enum class Kind { Text, Image, Code };
    Kind kind = Kind::Text;
    /// Text: the rich text; Code: the plain text; Image: the resolved address.
    QString content;
    /// Text and code: the alignment; text only: the plain text, for tests and copying.
    TextAlignment align = TextAlignment::Start;
    QString plain;
    /// Code: the text's CSS; image: its size when the address gave one.
    QString css;
    std::optional<qreal> width;
    std::optional<qreal> height;
    /// Image: the index of the link it sits in, -1 for none.
    int link = -1;
    EdgeInsets padding;
    bool operator==(const MarkdownItem &) const = default;
};

/// One view the builder makes, the kinds the renderer's QML draws.
struct MarkdownView
{
    enum class Kind {
        Flow,      ///< `items` side by side, wrapping, padded by `padding`
        Gap,       ///< empty space of `height`
        Column,    ///< `children` one below the other
        ListItem,  ///< `marker` (or a checkbox) in a column of `width`, then `children`
        Table,     ///< `rows`
        Box,       ///< `children` in a box of `decoration`, padded by `padding`; empty for a rule
        Empty,
    };
    struct Cell
    {
        TextAlignment align = TextAlignment::Start;
        QList<MarkdownItem> items;
    };
    struct Row
    {
        std::optional<BoxDecoration> decoration;
        QList<Cell> cells;
    };

    Kind kind = Kind::Empty;
    QList<MarkdownItem> items;
    QList<MarkdownView> children;
    EdgeInsets padding;
    qreal height = 0;
    qreal width = 0;
    /// List item: "•", "3." or empty for a checkbox.
    QString marker;
    QString markerCss;
    std::optional<bool> checkbox;
    QList<Row> rows;
    std::optional<TableBorder> border;
    EdgeInsets cellPadding;
    QString cellCss;
    std::optional<BoxDecoration> decoration;

    /// The view as nested maps for QML.
    QVariantMap toVariant() const;
};
