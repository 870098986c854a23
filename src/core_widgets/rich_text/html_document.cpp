#include "core_widgets/rich_text/html_document.h"

#include "core_widgets/rich_text/html_nesting_cap.h"

#include <gumbo.h>

#include <vector>

namespace {

const GumboVector *childrenOfHtmlNode(const GumboNode *node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT: return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &node->v.element.children;
    default: return nullptr;
    }
}

/// Pushes a node's children so that the first one is popped first.
template<typename Item, typename Make>
void pushChildrenInOrder(const GumboNode *node, std::vector<Item> &stack, Make make)
{
    if (const GumboVector *children = childrenOfHtmlNode(node)) {
        for (unsigned i = children->length; i > 0; --i)
            stack.push_back(make(static_cast<const GumboNode *>(children->data[i - 1])));
    }
}

} // namespace

HtmlDocument::HtmlDocument(const QString &html)
    // Gumbo's work grows with the depth of its open elements: deep nesting is cut first.
    : m_utf8(capHtmlNesting(html.toUtf8(), kMaxDepth))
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
    std::vector<const GumboNode *> stack{node};
    while (!stack.empty()) {
        const GumboNode *at = stack.back();
        stack.pop_back();
        if (at->type == GUMBO_NODE_TEXT || at->type == GUMBO_NODE_WHITESPACE || at->type == GUMBO_NODE_CDATA)
            text.append(at->v.text.text);
        else
            pushChildrenInOrder(at, stack, [](const GumboNode *child) { return child; });
    }
    return QString::fromUtf8(text);
}

bool HtmlDocument::findElement(const GumboNode *node, const std::function<bool(const GumboNode *)> &visit)
{
    struct Level
    {
        const GumboNode *node;
        int depth;
    };
    std::vector<Level> stack;
    pushChildrenInOrder(node, stack, [](const GumboNode *child) { return Level{child, 1}; });
    while (!stack.empty()) {
        const Level at = stack.back();
        stack.pop_back();
        if (at.node->type != GUMBO_NODE_ELEMENT && at.node->type != GUMBO_NODE_TEMPLATE)
            continue;
        if (visit(at.node))
            return true;
        if (at.depth + 1 < kMaxDepth)
            pushChildrenInOrder(at.node, stack, [&at](const GumboNode *child) { return Level{child, at.depth + 1}; });
    }
    return false;
}

std::optional<QString> HtmlDocument::attribute(const GumboNode *element, const char *name)
{
    if (element->type != GUMBO_NODE_ELEMENT && element->type != GUMBO_NODE_TEMPLATE)
        return std::nullopt;
    const GumboAttribute *found = gumbo_get_attribute(&element->v.element.attributes, name);
    return found ? std::optional(QString::fromUtf8(found->value)) : std::nullopt;
}
