#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

namespace {

void collectHtmlText(const GumboNode *node, QByteArray &into)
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
            collectHtmlText(static_cast<const GumboNode *>(children.data[i]), into);
        return;
    }
    case GUMBO_NODE_COMMENT:
        return;
    }
}

} // namespace

HtmlDocument::HtmlDocument(const QString &html)
    : m_utf8(html.toUtf8())
    , m_output(gumbo_parse_with_options(&kGumboDefaultOptions, m_utf8.constData(), size_t(m_utf8.size())))
{
}

HtmlDocument::~HtmlDocument()
{
    gumbo_destroy_output(&kGumboDefaultOptions, m_output);
}

const GumboNode *HtmlDocument::root() const
{
    return m_output->root;
}

const GumboNode *HtmlDocument::body() const
{
    const GumboVector &children = m_output->root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return m_output->root;
}

QString HtmlDocument::textOf(const GumboNode *node)
{
    QByteArray text;
    collectHtmlText(node, text);
    return QString::fromUtf8(text);
}

std::optional<QString> HtmlDocument::attribute(const GumboNode *element, const char *name)
{
    if (element->type != GUMBO_NODE_ELEMENT && element->type != GUMBO_NODE_TEMPLATE)
        return std::nullopt;
    const GumboAttribute *found = gumbo_get_attribute(&element->v.element.attributes, name);
    return found ? std::optional(QString::fromUtf8(found->value)) : std::nullopt;
}
