/*
 * Turns a palette of six colours into the style sheets, CSS and fallback theme that Jira text is
 * drawn with. The caller picks a palette by the theme's brightness and hands it to the sheet
 * builders or to the CSS builder; the theme needs only the brightness. The sheet builders share
 * the helpers for coloured text, links and quotes, so a change there reaches both. Attributes a
 * builder leaves unset are open for the theme to fill when the sheet is merged over it.
 */
#include "core_widgets/markdown/rendered_text_sheets.h"

namespace {

MarkdownTextStyle coloured(const QColor &color)
{
    MarkdownTextStyle style;
    style.color = color;
    return style;
}

// The line height is a factor, not pixels: size 16 with 1.5 gives lines of 24 pixels.
MarkdownTextStyle paragraph(const QColor &color, qreal size, qreal lineHeight)
{
    MarkdownTextStyle style = coloured(color);
    style.fontSize = size;
    style.lineHeight = lineHeight;
    return style;
}

MarkdownTextStyle linkStyle(const RenderedTextPalette &palette)
{
    MarkdownTextStyle link = coloured(palette.link);
    link.decoration = MarkdownTextStyle::Decoration::Underline;
    return link;
}

/// A quote as the HTML view draws one: a bar in the quote-border colour on its left and no
/// fill, so its text reads on the page's own background in both themes.
BoxDecoration quoteBox(const RenderedTextPalette &palette)
{
    BoxDecoration box;
    box.left = BorderSide{4, palette.blockquoteBorder};
    return box;
}

} // namespace

RenderedTextPalette RenderedTextPalette::description(bool dark)
{
    // The colours are matched to the struct's fields by position, and all six have the same type,
    // so reordering the fields would swap colours without a compile error.
    if (dark)
        return {QColor(0xE6EDFA), QColor(0x9FADBC), QColor(0x2C333E), QColor(0x2C333E), QColor(0x579DFF), QColor(0x2C333E)};
    return {QColor(Qt::black), QColor(0x424242), QColor(0xE0E0E0), QColor(0xD6D6D6), QColor(0x448AFF), QColor(0xE0E0E0)};
}

RenderedTextPalette RenderedTextPalette::comment(bool dark)
{
    // The dark colours equal those of the description palette; the light ones differ in text,
    // secondary text and link.
    if (dark)
        return {QColor(0xE6EDFA), QColor(0x9FADBC), QColor(0x2C333E), QColor(0x2C333E), QColor(0x579DFF), QColor(0x2C333E)};
    return {QColor(0x424242), QColor(0x757575), QColor(0xE0E0E0), QColor(0xD6D6D6), QColor(0x1976D2), QColor(0xE0E0E0)};
}

namespace rendered_text_sheets {

MarkdownStyleSheet tableSheet(const RenderedTextPalette &palette)
{
    MarkdownStyleSheet sheet;
    MarkdownTextStyle head = coloured(palette.text);
    head.fontWeight = 700;
    sheet.tableHead = head;
    sheet.tableBody = coloured(palette.text);
    sheet.tableBorder = TableBorder{1, palette.border, true, true, true};
    sheet.tableColumnWidth = ColumnWidth{1};
    sheet.tableCellsPadding = EdgeInsets::all(8);
    // The body beside a table keeps its links and quotes readable: the fallback's light blue is not.
    sheet.a = linkStyle(palette);
    sheet.blockquoteDecoration = quoteBox(palette);
    return sheet;
}

MarkdownStyleSheet linkSheet(const RenderedTextPalette &palette)
{
    MarkdownStyleSheet sheet;
    sheet.a = linkStyle(palette);
    sheet.p = paragraph(palette.text, 16, 1.5);
    MarkdownTextStyle code = coloured(palette.text);
    code.fontFamily = QStringLiteral("monospace");
    code.backgroundColor = palette.codeBackground;
    sheet.code = code;
    // Both arrays run in step, index 0 being h1 at 32 pixels and index 5 h6 at 16, and the loop's
    // bound has to match their length.
    const qreal sizes[] = {32, 28, 24, 20, 18, 16};
    std::optional<MarkdownTextStyle> *headings[] = {&sheet.h1, &sheet.h2, &sheet.h3, &sheet.h4, &sheet.h5, &sheet.h6};
    for (int level = 0; level < 6; ++level) {
        MarkdownTextStyle heading = paragraph(palette.text, sizes[level], 1.25);
        heading.fontWeight = 700;
        *headings[level] = heading;
    }
    // No font size is set here, so a quote's size is left to the theme.
    MarkdownTextStyle quote = coloured(palette.textSecondary);
    quote.italic = true;
    sheet.blockquote = quote;
    sheet.blockquoteDecoration = quoteBox(palette);
    MarkdownTextStyle bullet = coloured(palette.text);
    // The same factor as the paragraphs', so a marker's line is spaced like the text.
    bullet.lineHeight = 1.5;
    sheet.listBullet = bullet;
    MarkdownTextStyle head = coloured(palette.text);
    head.fontWeight = 700;
    sheet.tableHead = head;
    sheet.tableBody = coloured(palette.text);
    return sheet;
}

QString htmlStyle(const RenderedTextPalette &palette)
{
    // HexRgb drops the alpha channel, so a translucent palette colour would come out opaque here.
    const auto hex = [](const QColor &color) { return color.name(QColor::HexRgb); };
    // The arguments fill %1 to %5 in order: text, secondary text, quote bar, code background,
    // panel border. A number may occur several times, as %2 does for struck and quoted text.
    return QStringLiteral("p { color: %1; font-size: 16px; line-height: 150%; }\n"
                          "del { color: %2; text-decoration: line-through; }\n"
                          "ins { text-decoration: underline; }\n"
                          "blockquote { color: %2; font-style: italic; border-left: 4px solid %3; padding-left: 16px;"
                          " margin-left: 0; margin-right: 0; margin-top: 12px; margin-bottom: 12px; }\n"
                          "li { color: %1; line-height: 150%; }\n"
                          "div.codeContent.panelContent { color: %1; background-color: %4; font-family: monospace;"
                          " border: 1px solid %5; padding-left: 5px; padding-top: 2px; }\n")
        .arg(hex(palette.text), hex(palette.textSecondary), hex(palette.blockquoteBorder), hex(palette.codeBackground),
             hex(palette.border));
}

MarkdownTheme appTheme(bool dark)
{
    const QColor text = dark ? QColor(0xE6EDFA) : QColor(0x1D1B20);
    // A weight of nullopt stays unset, so the style makes no claim on it.
    const auto role = [&text](qreal size, std::optional<int> weight) {
        MarkdownTextStyle style = paragraph(text, size, 1.4);
        style.fontWeight = weight;
        return style;
    };
    // Filled by position: five text styles, then three colours.
    return {role(14, std::nullopt), role(16, std::nullopt), role(16, 500), role(22, std::nullopt), role(24, std::nullopt),
            dark ? QColor(0x579DFF) : QColor(0x0C66E4), dark ? QColor(0x2C333E) : QColor(0xE0E0E0),
            dark ? QColor(0x22272B) : QColor(0xF7F8F9)};
}

} // namespace rendered_text_sheets
