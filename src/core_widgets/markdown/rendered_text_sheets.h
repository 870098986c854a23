#pragma once

#include "core_widgets/markdown/markdown_style_sheet.h"

#include <QColor>
#include <QString>

/// The colours Jira text is drawn in, by the theme's brightness.
struct RenderedTextPalette
{
    QColor text;
    QColor textSecondary;
    QColor border;
    QColor codeBackground;
    QColor link;
    QColor blockquoteBorder;

    /// Rich-text field values of the issue details.
    static RenderedTextPalette description(bool dark);
    /// Comment bodies.
    static RenderedTextPalette comment(bool dark);
};

namespace rendered_text_sheets {

/// Tables: bold header cells, plain body cells, 1-pixel lines all round, equal columns.
MarkdownStyleSheet tableSheet(const RenderedTextPalette &palette);
/// Text with links and pictures: links underlined, 16-pixel paragraphs, bold headings.
MarkdownStyleSheet linkSheet(const RenderedTextPalette &palette);
/// The style sheet of the rich-text view that draws the rest: paragraphs, struck text,
/// quotes with their left line, list items and Jira's code panels.
QString htmlStyle(const RenderedTextPalette &palette);
/// The fallback theme the renderer merges a sheet over.
MarkdownTheme appTheme(bool dark);

} // namespace rendered_text_sheets
