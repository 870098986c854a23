#include "core_widgets/fields/functions/html_text.h"

#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

#include <algorithm>

namespace {

const char *firstImage(const GumboNode *node)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return nullptr;
    if (node->v.element.tag == GUMBO_TAG_IMG) {
        const GumboAttribute *src = gumbo_get_attribute(&node->v.element.attributes, "src");
        if (src)
            return src->value;
    }
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
        if (const char *found = firstImage(static_cast<const GumboNode *>(children.data[i])))
            return found;
    return nullptr;
}

// A character the parser passes through as it is in text: not markup ("<", "&"), not one it
// replaces or drops (carriage returns, NUL and other controls, lone surrogates, noncharacters).
bool passesThrough(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 0x20 && u != '<' && u != '&' && u != 0x7F) || u == '\t' || u == '\n';
    return u >= 0xA0 && !c.isSurrogate() && !(u >= 0xFDD0 && u <= 0xFDEF) && u != 0xFEFF && u != 0xFFFE && u != 0xFFFF;
}

// Whether the parse would give `text` back as it is: most picker values are such plain texts,
// and each parse costs far more than this look. A body's leading blanks are dropped.
bool readsAsItIs(const QString &text, bool inBody)
{
    if (!inBody && !text.isEmpty() && (text.front() == QLatin1Char(' ') || text.front() == QLatin1Char('\t')
                                       || text.front() == QLatin1Char('\n')))
        return false;
    return std::all_of(text.cbegin(), text.cend(), passesThrough);
}

} // namespace

QString HtmlText::textContent(const QString &html)
{
    if (readsAsItIs(html, false))
        return html;
    const HtmlDocument document(html);
    return HtmlDocument::textOf(document.root());
}

QString HtmlText::decodeReferences(const QString &text)
{
    if (readsAsItIs(text, true))
        return text;
    // Inside the body only "<" and "&" mean anything to the parser; with every
    // "<" written as a reference, the parse decodes the references and nothing else.
    QString escaped = text;
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return textContent(QStringLiteral("<body>") + escaped);
}

QString HtmlText::firstImageSource(const QString &html)
{
    const HtmlDocument document(html);
    const char *src = firstImage(document.root());
    return src ? QString::fromUtf8(src) : QString();
}
