#include "core_widgets/fields/functions/html_text.h"

#include <gumbo.h>

#include <memory>

namespace {

using Output = std::unique_ptr<GumboOutput, void (*)(GumboOutput *)>;

Output parse(const QByteArray &utf8)
{
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    return Output(output, [](GumboOutput *done) { gumbo_destroy_output(&kGumboDefaultOptions, done); });
}

void collectText(const GumboNode *node, QByteArray &into)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        into.append(node->v.text.text);
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
    case GUMBO_NODE_DOCUMENT: {
        const GumboVector &children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            collectText(static_cast<const GumboNode *>(children.data[i]), into);
        return;
    }
    case GUMBO_NODE_COMMENT:
        return;
    }
}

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
    const QByteArray utf8 = html.toUtf8();
    const Output output = parse(utf8);
    QByteArray text;
    collectText(output->root, text);
    return QString::fromUtf8(text);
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
    const QByteArray utf8 = html.toUtf8();
    const Output output = parse(utf8);
    const char *src = firstImage(output->root);
    return src ? QString::fromUtf8(src) : QString();
}
