#pragma once

#include "core_widgets/markdown/markdown_builder.h"

/// A theme with plain values, so that the tests can name the sizes and colours they expect.
inline MarkdownTheme plainMarkdownTheme()
{
    const auto sized = [](qreal size) {
        MarkdownTextStyle style;
        style.fontSize = size;
        style.color = QColor(0x42, 0x42, 0x42);
        return style;
    };
    return MarkdownTheme{sized(14), sized(16), sized(16), sized(22), sized(24), QColor(0x19, 0x76, 0xD2),
                         QColor(0xE0, 0xE0, 0xE0), QColor(0xFA, 0xFA, 0xFA)};
}

/// The text built with the caller's sheet over the plain theme's fallback.
inline MarkdownBuild buildMarkdown(const QString &text, const MarkdownStyleSheet &sheet = {},
                                   const QString &baseUrl = QStringLiteral("https://jira.example.com"))
{
    MarkdownBuilder builder(MarkdownStyleSheet::fallback(plainMarkdownTheme(), 1).merge(sheet), MarkdownImageContext{baseUrl});
    return builder.build(parseMarkdown(text));
}
