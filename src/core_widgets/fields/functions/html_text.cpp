#include "core_widgets/fields/functions/html_text.h"

#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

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

} // namespace

QString HtmlText::textContent(const QString &html)
{
    const HtmlDocument document(html);
    return HtmlDocument::textOf(document.root());
}

QString HtmlText::decodeReferences(const QString &text)
{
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
