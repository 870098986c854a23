#pragma once

#include "core_widgets/markdown/text_style.h"

#include <QColor>
#include <QHash>
#include <QMetaType>
#include <QString>

#include <optional>

/// Space inside a box, per side.
struct EdgeInsets
{
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;

    static EdgeInsets all(qreal value) { return {value, value, value, value}; }
    static EdgeInsets symmetric(qreal horizontal, qreal vertical) { return {horizontal, vertical, horizontal, vertical}; }
    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const EdgeInsets &) const = default;
};

/// One side's line of a box: none when the width is zero and no colour is set.
struct BorderSide
{
    qreal width = 0;
    std::optional<QColor> color;
    bool operator==(const BorderSide &) const = default;
};

/// A box's fill, corner radius and border lines.
struct BoxDecoration
{
    std::optional<QColor> color;
    qreal radius = 0;
    BorderSide left;
    BorderSide top;
    BorderSide right;
    BorderSide bottom;
    bool operator==(const BoxDecoration &) const = default;
};

/// The outline and inner lines of a table.
struct TableBorder
{
    qreal width = 1;
    std::optional<QColor> color;
    bool outside = true;
    bool insideHorizontal = true;
    bool insideVertical = true;
    bool operator==(const TableBorder &) const = default;
};

/// Every column takes this share of the free width.
struct ColumnWidth
{
    qreal flex = 1;
    bool operator==(const ColumnWidth &) const = default;
};

enum class WrapAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class TextAlignment { Start, End, Center, Justify, Left, Right };

/// The sizes and colours a style sheet built from the app theme takes.
struct MarkdownTheme
{
    MarkdownTextStyle bodyMedium;
    MarkdownTextStyle bodyLarge;
    MarkdownTextStyle titleMedium;
    MarkdownTextStyle titleLarge;
    MarkdownTextStyle headlineSmall;
    QColor primary;
    QColor divider;
    QColor card;
};

/// How every kind of Markdown element looks. A caller sets the few fields it cares for and
/// the renderer merges its sheet over the fallback sheet built from the theme. The fields
/// compare by value, so an equal sheet made anew does not make the renderer parse again.
struct MarkdownStyleSheet
{
    std::optional<MarkdownTextStyle> a;
    std::optional<MarkdownTextStyle> p;
    std::optional<EdgeInsets> pPadding;
    std::optional<MarkdownTextStyle> code;
    std::optional<MarkdownTextStyle> h1;
    std::optional<EdgeInsets> h1Padding;
    std::optional<MarkdownTextStyle> h2;
    std::optional<EdgeInsets> h2Padding;
    std::optional<MarkdownTextStyle> h3;
    std::optional<EdgeInsets> h3Padding;
    std::optional<MarkdownTextStyle> h4;
    std::optional<EdgeInsets> h4Padding;
    std::optional<MarkdownTextStyle> h5;
    std::optional<EdgeInsets> h5Padding;
    std::optional<MarkdownTextStyle> h6;
    std::optional<EdgeInsets> h6Padding;
    std::optional<MarkdownTextStyle> em;
    std::optional<MarkdownTextStyle> strong;
    std::optional<MarkdownTextStyle> del;
    std::optional<MarkdownTextStyle> blockquote;
    std::optional<MarkdownTextStyle> img;
    std::optional<MarkdownTextStyle> checkbox;
    std::optional<qreal> blockSpacing;
    std::optional<qreal> listIndent;
    std::optional<MarkdownTextStyle> listBullet;
    std::optional<EdgeInsets> listBulletPadding;
    std::optional<MarkdownTextStyle> tableHead;
    std::optional<MarkdownTextStyle> tableBody;
    std::optional<TextAlignment> tableHeadAlign;
    std::optional<TableBorder> tableBorder;
    std::optional<ColumnWidth> tableColumnWidth;
    std::optional<EdgeInsets> tableCellsPadding;
    std::optional<BoxDecoration> tableCellsDecoration;
    /// Cells are always centred vertically.
    static constexpr bool tableVerticalAlignmentMiddle = true;
    std::optional<EdgeInsets> blockquotePadding;
    std::optional<BoxDecoration> blockquoteDecoration;
    std::optional<EdgeInsets> codeblockPadding;
    std::optional<BoxDecoration> codeblockDecoration;
    std::optional<BoxDecoration> horizontalRuleDecoration;
    // The wrap alignments are start in every sheet of the app.
    WrapAlignment textAlign = WrapAlignment::Start;
    WrapAlignment h1Align = WrapAlignment::Start;
    WrapAlignment h2Align = WrapAlignment::Start;
    WrapAlignment h3Align = WrapAlignment::Start;
    WrapAlignment h4Align = WrapAlignment::Start;
    WrapAlignment h5Align = WrapAlignment::Start;
    WrapAlignment h6Align = WrapAlignment::Start;
    WrapAlignment unorderedListAlign = WrapAlignment::Start;
    WrapAlignment orderedListAlign = WrapAlignment::Start;
    WrapAlignment blockquoteAlign = WrapAlignment::Start;
    WrapAlignment codeblockAlign = WrapAlignment::Start;
    std::optional<qreal> textScaleFactor;

    /// The sheet of the app theme's roles.
    static MarkdownStyleSheet fromTheme(const MarkdownTheme &theme);
    /// The renderer's fallback: the theme's sheet at the given text scale.
    static MarkdownStyleSheet fallback(const MarkdownTheme &theme, qreal textScale);

    /// Every text style laid over with the other's; every other field the other sets replaces this one's.
    MarkdownStyleSheet merge(const MarkdownStyleSheet &other) const;
    /// The style of an element tag ("a", "p", "li", "h1", "th", ...); none for tags without one.
    std::optional<MarkdownTextStyle> styleFor(const QString &tag) const;

    bool operator==(const MarkdownStyleSheet &) const = default;
};

size_t qHash(const MarkdownStyleSheet &sheet, size_t seed = 0);

Q_DECLARE_METATYPE(MarkdownStyleSheet)
