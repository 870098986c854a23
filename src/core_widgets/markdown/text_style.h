#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// A text style in which every attribute may be left unset, so that one style can be laid
/// over another: `merge` takes the other style's set attributes over this one's.
struct MarkdownTextStyle
{
    enum class Decoration { None, Underline, LineThrough };

    std::optional<QColor> color;
    std::optional<qreal> fontSize;
    std::optional<int> fontWeight;
    std::optional<bool> italic;
    std::optional<Decoration> decoration;
    std::optional<QString> fontFamily;
    /// A multiple of the font size.
    std::optional<qreal> lineHeight;
    std::optional<QColor> backgroundColor;

    /// This style with every attribute the other sets replaced by the other's.
    MarkdownTextStyle merge(const std::optional<MarkdownTextStyle> &other) const;
    /// The style as CSS declarations for Qt's rich text ("color:#424242;font-size:16px").
    QString css(qreal textScale = 1) const;

    bool operator==(const MarkdownTextStyle &) const = default;
};

size_t qHash(const MarkdownTextStyle &style, size_t seed = 0);
