/*
 * Builds, layers, looks up and hashes the styles of Markdown elements. fallback() fills a sheet
 * from the theme through fromTheme() and adds the text scale; merge() lays a partly filled sheet
 * over another; styleFor() then picks the text style for a tag. An empty optional means "not set",
 * which lets a partial sheet leave the base's value in place. qHash() takes in each field that
 * operator== compares, so a new field needs a place in merge() and in qHash() as well as in the
 * struct.
 */
#include "core_widgets/markdown/markdown_style_sheet.h"

#include <QHashFunctions>

namespace {
// Gives a text style with one field set, named by a member pointer, so that the rest stays unset
// when it is laid over another style. V is a separate parameter so that the value may be of a type
// that merely converts to T.
template<typename T, typename V>
MarkdownTextStyle only(std::optional<T> MarkdownTextStyle::*member, V value)
{
    MarkdownTextStyle style;
    style.*member = value;
    return style;
}

// Takes the style by value, so the caller's body style keeps its own colour.
MarkdownTextStyle withColor(MarkdownTextStyle style, const QColor &color)
{
    style.color = color;
    return style;
}

BorderSide borderOf(qreal width, const QColor &color)
{
    return BorderSide{width, color};
}

// Replaces a set value whole, without mixing its parts: insets of 0, 0, 4, 0 laid over 8 on all
// sides give 0, 0, 4, 0. An unset value changes nothing.
template<typename T>
void takeSheetField(std::optional<T> &into, const std::optional<T> &from)
{
    if (from)
        into = from;
}

// Text styles are merged instead of replaced, so a sheet can change one property of a heading. An
// unset base has nothing to merge into and takes the other as it is, even if that is unset too.
void layOver(std::optional<MarkdownTextStyle> &into, const std::optional<MarkdownTextStyle> &from)
{
    into = into ? into->merge(from) : from;
}

// These overloads reduce each field to a number that qHashMulti() can combine, with 0 for an unset
// optional. A set value may hash to the same number; telling the two apart is left to operator==.
size_t hashValue(const std::optional<MarkdownTextStyle> &style)
{
    return style ? qHash(*style) : 0;
}

size_t hashValue(const std::optional<qreal> &value)
{
    return value ? qHash(*value) : 0;
}

// Hashes the colour at 8 bits per channel. Colours that differ by less share a hash but still
// compare as different, which a hash may do.
size_t hashValue(const std::optional<QColor> &color)
{
    return color ? qHash(color->rgba()) : 0;
}

size_t hashValue(const BorderSide &line)
{
    return qHashMulti(0, line.width, hashValue(line.color));
}

// The first argument is a seed: 1 here, 2 for boxes and 3 for table borders. It makes set insets
// of zero unlikely to hash like unset ones.
size_t hashValue(const std::optional<EdgeInsets> &insets)
{
    return insets ? qHashMulti(1, insets->left, insets->top, insets->right, insets->bottom) : 0;
}

size_t hashValue(const std::optional<BoxDecoration> &box)
{
    return box ? qHashMulti(2, hashValue(box->color), box->radius, hashValue(box->left), hashValue(box->top),
                            hashValue(box->right), hashValue(box->bottom))
               : 0;
}

size_t hashValue(const std::optional<TableBorder> &border)
{
    return border ? qHashMulti(3, border->width, hashValue(border->color), border->outside, border->insideHorizontal,
                               border->insideVertical)
                  : 0;
}

size_t hashValue(const std::optional<ColumnWidth> &width)
{
    return width ? qHash(width->flex) : 0;
}

size_t hashValue(const std::optional<TextAlignment> &align)
{
    return align ? qHash(int(*align)) : 0;
}

size_t hashValue(WrapAlignment align)
{
    return qHash(int(align));
}
} // namespace

// Sets each optional field except textScaleFactor, which fallback() adds, so a sheet merged over
// the result finds no gaps below it. The wrap alignments keep their defaults.
MarkdownStyleSheet MarkdownStyleSheet::fromTheme(const MarkdownTheme &theme)
{
    const MarkdownTextStyle body = theme.bodyMedium;
    MarkdownStyleSheet sheet;
    // This QColor constructor ignores the alpha byte and gives an opaque colour; a translucent one
    // would need QColor::fromRgba().
    sheet.a = only(&MarkdownTextStyle::color, QColor(0xFF2196F3));
    sheet.p = body;
    sheet.pPadding = EdgeInsets{};
    MarkdownTextStyle code = body;
    code.fontFamily = QStringLiteral("monospace");
    // A body size of 20 gives 20 × 0.85 = 17; without a body size, 14 stands in and gives 11.9.
    code.fontSize = body.fontSize.value_or(14) * 0.85;
    code.backgroundColor = theme.card;
    sheet.code = code;
    sheet.h1 = theme.headlineSmall;
    sheet.h2 = theme.titleLarge;
    sheet.h3 = theme.titleMedium;
    sheet.h4 = sheet.h5 = sheet.h6 = theme.bodyLarge;
    sheet.h1Padding = sheet.h2Padding = sheet.h3Padding = sheet.h4Padding = sheet.h5Padding = sheet.h6Padding = EdgeInsets{};
    sheet.em = only(&MarkdownTextStyle::italic, true);
    sheet.strong = only(&MarkdownTextStyle::fontWeight, 700);
    sheet.del = only(&MarkdownTextStyle::decoration, MarkdownTextStyle::Decoration::LineThrough);
    sheet.blockquote = body;
    sheet.img = body;
    sheet.checkbox = withColor(body, theme.primary);
    sheet.blockSpacing = 8.0;
    sheet.listIndent = 24.0;
    sheet.listBullet = body;
    sheet.listBulletPadding = EdgeInsets{0, 0, 4, 0};
    sheet.tableHead = only(&MarkdownTextStyle::fontWeight, 600);
    sheet.tableBody = body;
    sheet.tableHeadAlign = TextAlignment::Center;
    sheet.tableBorder = TableBorder{1, theme.divider, true, true, true};
    sheet.tableColumnWidth = ColumnWidth{1};
    // The horizontal value comes first: 16 on the left and right, 8 at the top and bottom.
    sheet.tableCellsPadding = EdgeInsets::symmetric(16, 8);
    // Set but empty, which means no fill and no lines, as opposed to an unset decoration.
    sheet.tableCellsDecoration = BoxDecoration{};
    sheet.blockquotePadding = EdgeInsets::all(8);
    sheet.blockquoteDecoration = BoxDecoration{QColor(0xFFBBDEFB), 2, {}, {}, {}, {}};
    sheet.codeblockPadding = EdgeInsets::all(8);
    sheet.codeblockDecoration = BoxDecoration{theme.card, 2, {}, {}, {}, {}};
    // A horizontal rule is drawn as a box whose top line is its only visible part, 5 wide in the
    // divider colour.
    BoxDecoration rule;
    rule.top = borderOf(5, theme.divider);
    sheet.horizontalRuleDecoration = rule;
    return sheet;
}

MarkdownStyleSheet MarkdownStyleSheet::fallback(const MarkdownTheme &theme, qreal textScale)
{
    MarkdownStyleSheet sheet = fromTheme(theme);
    // A scale in a sheet merged over this one replaces it and is not multiplied with it: 1.5 over
    // 1.2 gives 1.5.
    sheet.textScaleFactor = textScale;
    return sheet;
}

// Works on a copy, so both sheets stay unchanged. The members are grouped by type because one
// initializer list can hold pointers to a single member type only. The wrap alignments have no
// unset state and are kept from this sheet.
MarkdownStyleSheet MarkdownStyleSheet::merge(const MarkdownStyleSheet &other) const
{
    MarkdownStyleSheet merged = *this;
    for (auto member : {&MarkdownStyleSheet::a, &MarkdownStyleSheet::p, &MarkdownStyleSheet::code, &MarkdownStyleSheet::h1,
                        &MarkdownStyleSheet::h2, &MarkdownStyleSheet::h3, &MarkdownStyleSheet::h4, &MarkdownStyleSheet::h5,
                        &MarkdownStyleSheet::h6, &MarkdownStyleSheet::em, &MarkdownStyleSheet::strong,
                        &MarkdownStyleSheet::del, &MarkdownStyleSheet::blockquote, &MarkdownStyleSheet::img,
                        &MarkdownStyleSheet::checkbox, &MarkdownStyleSheet::listBullet, &MarkdownStyleSheet::tableHead,
                        &MarkdownStyleSheet::tableBody})
        layOver(merged.*member, other.*member);
    for (auto member : {&MarkdownStyleSheet::pPadding, &MarkdownStyleSheet::h1Padding, &MarkdownStyleSheet::h2Padding,
                        &MarkdownStyleSheet::h3Padding, &MarkdownStyleSheet::h4Padding, &MarkdownStyleSheet::h5Padding,
                        &MarkdownStyleSheet::h6Padding, &MarkdownStyleSheet::listBulletPadding,
                        &MarkdownStyleSheet::tableCellsPadding, &MarkdownStyleSheet::blockquotePadding,
                        &MarkdownStyleSheet::codeblockPadding})
        takeSheetField(merged.*member, other.*member);
    for (auto member : {&MarkdownStyleSheet::blockSpacing, &MarkdownStyleSheet::listIndent,
                        &MarkdownStyleSheet::textScaleFactor})
        takeSheetField(merged.*member, other.*member);
    for (auto member : {&MarkdownStyleSheet::tableCellsDecoration, &MarkdownStyleSheet::blockquoteDecoration,
                        &MarkdownStyleSheet::codeblockDecoration, &MarkdownStyleSheet::horizontalRuleDecoration})
        takeSheetField(merged.*member, other.*member);
    takeSheetField(merged.tableHeadAlign, other.tableHeadAlign);
    takeSheetField(merged.tableBorder, other.tableBorder);
    takeSheetField(merged.tableColumnWidth, other.tableColumnWidth);
    return merged;
}

std::optional<MarkdownTextStyle> MarkdownStyleSheet::styleFor(const QString &tag) const
{
    if (tag == u"a")
        return a;
    // List items, preformatted blocks and tables have no text style field of their own and start
    // from the paragraph's.
    if (tag == u"p" || tag == u"li" || tag == u"pre" || tag == u"table")
        return p;
    if (tag == u"code")
        return code;
    const std::optional<MarkdownTextStyle> MarkdownStyleSheet::*headings[] = {&MarkdownStyleSheet::h1, &MarkdownStyleSheet::h2,
                                                                      &MarkdownStyleSheet::h3, &MarkdownStyleSheet::h4,
                                                                      &MarkdownStyleSheet::h5, &MarkdownStyleSheet::h6};
    // The size is tested first so that both characters exist, and the digit range keeps "hr" out.
    // For "h3" the index is '3' - '1' = 2, the third entry.
    if (tag.size() == 2 && tag[0] == u'h' && tag[1] >= u'1' && tag[1] <= u'6')
        return this->*headings[tag[1].unicode() - u'1'];
    if (tag == u"em")
        return em;
    if (tag == u"strong")
        return strong;
    if (tag == u"del")
        return del;
    if (tag == u"blockquote")
        return blockquote;
    if (tag == u"img")
        return img;
    if (tag == u"th")
        return tableHead;
    if (tag == u"tr" || tag == u"td")
        return tableBody;
    return std::nullopt;
}

// Chains four calls, each seeded with the result of the one before, so the caller's seed and each
// field reach the final value. A field left out would still give a valid hash, but sheets
// differing only there would collide. Nothing that operator== ignores may make the hash differ, or
// equal sheets would be missed in a lookup.
size_t qHash(const MarkdownStyleSheet &s, size_t seed)
{
    const size_t styles = qHashMulti(seed, hashValue(s.a), hashValue(s.p), hashValue(s.pPadding), hashValue(s.code),
                                     hashValue(s.h1), hashValue(s.h1Padding), hashValue(s.h2), hashValue(s.h2Padding),
                                     hashValue(s.h3), hashValue(s.h3Padding), hashValue(s.h4), hashValue(s.h4Padding),
                                     hashValue(s.h5), hashValue(s.h5Padding), hashValue(s.h6), hashValue(s.h6Padding));
    const size_t inline_ = qHashMulti(styles, hashValue(s.em), hashValue(s.strong), hashValue(s.del),
                                      hashValue(s.blockquote), hashValue(s.img), hashValue(s.checkbox),
                                      hashValue(s.blockSpacing), hashValue(s.listIndent), hashValue(s.listBullet),
                                      hashValue(s.listBulletPadding));
    const size_t blocks = qHashMulti(inline_, hashValue(s.tableHead), hashValue(s.tableBody), hashValue(s.tableHeadAlign),
                                     hashValue(s.tableBorder), hashValue(s.tableColumnWidth),
                                     hashValue(s.tableCellsPadding), hashValue(s.tableCellsDecoration),
                                     MarkdownStyleSheet::tableVerticalAlignmentMiddle, hashValue(s.blockquotePadding),
                                     hashValue(s.blockquoteDecoration), hashValue(s.codeblockPadding),
                                     hashValue(s.codeblockDecoration), hashValue(s.horizontalRuleDecoration));
    return qHashMulti(blocks, hashValue(s.textAlign), hashValue(s.h1Align), hashValue(s.h2Align), hashValue(s.h3Align),
                      hashValue(s.h4Align), hashValue(s.h5Align), hashValue(s.h6Align), hashValue(s.unorderedListAlign),
                      hashValue(s.orderedListAlign), hashValue(s.blockquoteAlign), hashValue(s.codeblockAlign),
                      hashValue(s.textScaleFactor));
}
