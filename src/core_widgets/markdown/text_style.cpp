/*
 * Lays partly set text styles over one another, writes the result as CSS and hashes it. An unset
 * attribute changes nothing in a merge and yields no declaration. A new attribute has to be added
 * to the merge and the hash by hand, while the comparison picks it up by itself.
 */
#include "core_widgets/markdown/text_style.h"

#include <QHashFunctions>
#include <QStringList>

namespace {
template<typename T>
void takeSet(std::optional<T> &into, const std::optional<T> &from)
{
    if (from)
        into = from;
}

QString cssColor(const QColor &color)
{
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

size_t hashOf(const std::optional<QColor> &color)
{
    // Equal colours give equal hashes; colours that differ only below 8 bits per channel share
    // one, and the comparison tells them apart.
    return color ? qHash(color->rgba64().toArgb32()) : 0;
}

template<typename T>
size_t hashOf(const std::optional<T> &value)
{
    return value ? qHash(*value) : 0;
}
} // namespace

MarkdownTextStyle MarkdownTextStyle::merge(const std::optional<MarkdownTextStyle> &other) const
{
    MarkdownTextStyle merged = *this;
    if (!other)
        return merged;
    takeSet(merged.color, other->color);
    takeSet(merged.fontSize, other->fontSize);
    takeSet(merged.fontWeight, other->fontWeight);
    takeSet(merged.italic, other->italic);
    takeSet(merged.decoration, other->decoration);
    takeSet(merged.fontFamily, other->fontFamily);
    takeSet(merged.lineHeight, other->lineHeight);
    takeSet(merged.backgroundColor, other->backgroundColor);
    return merged;
}

// The scale affects the font size alone, rounded to whole pixels: 16 at 1.1 is 17.6 and becomes
// 18. The line height is not written.
QString MarkdownTextStyle::css(qreal textScale) const
{
    QStringList declarations;
    if (color)
        declarations << QStringLiteral("color:%1").arg(cssColor(*color));
    if (fontSize)
        declarations << QStringLiteral("font-size:%1px").arg(qRound(*fontSize * textScale));
    if (fontWeight)
        declarations << QStringLiteral("font-weight:%1").arg(*fontWeight);
    // False is written out too, so that it can undo an italic set further out.
    if (italic)
        declarations << (*italic ? QStringLiteral("font-style:italic") : QStringLiteral("font-style:normal"));
    if (decoration) {
        // Indexed by the enum's value, so the order must follow Decoration.
        static const char *const lines[] = {"none", "underline", "line-through"};
        declarations << QStringLiteral("text-decoration:%1").arg(QLatin1String(lines[int(*decoration)]));
    }
    if (fontFamily) {
        // Works on a copy, since remove() edits in place; a quote or semicolon left in would end
        // the value early.
        QString family = *fontFamily;
        declarations << QStringLiteral("font-family:'%1'").arg(family.remove(u'\'').remove(u'"').remove(u';'));
    }
    if (backgroundColor)
        declarations << QStringLiteral("background-color:%1").arg(cssColor(*backgroundColor));
    return declarations.join(u';');
}

size_t qHash(const MarkdownTextStyle &style, size_t seed)
{
    return qHashMulti(seed, hashOf(style.color), hashOf(style.fontSize), hashOf(style.fontWeight), hashOf(style.italic),
                      style.decoration ? qHash(int(*style.decoration)) : 0, hashOf(style.fontFamily),
                      hashOf(style.lineHeight), hashOf(style.backgroundColor));
}
