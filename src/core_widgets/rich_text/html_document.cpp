/*
 * Parses HTML text into a gumbo tree and reads text, elements and attributes from it. The
 * constructor caps the nesting, then parses the stored UTF-8 bytes with all tree memory drawn from
 * the document's arena, so node pointers are valid only while the document lives. The static
 * readers take any node of such a tree and walk it with a stack of their own instead of recursion,
 * sharing one helper that keeps children in document order.
 */
#include "core_widgets/rich_text/html_document.h"

#include "core_widgets/rich_text/html_nesting_cap.h"

#include <gumbo.h>

#include <vector>

namespace {

// A node's data is a union, so its type decides which member may be read. Text and comment nodes
// give null, which the callers treat as having no children.
const GumboVector *childrenOfHtmlNode(const GumboNode *node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT: return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &node->v.element.children;
    default: return nullptr;
    }
}

bool isText(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA;
}

/// Pushes a node's children so that the first one is popped first.
template<typename Item, typename Make>
void pushChildrenInOrder(const GumboNode *node, std::vector<Item> &stack, Make make)
{
    if (const GumboVector *children = childrenOfHtmlNode(node)) {
        // Counting down from length to 1 keeps the unsigned index from wrapping when there are no
        // children. Children a, b, c are pushed as c, b, a, so a is popped first.
        for (unsigned i = children->length; i > 0; --i)
            stack.push_back(make(static_cast<const GumboNode *>(children->data[i - 1])));
    }
}

GumboOptions parseOptions(HtmlParseArena &arena)
{
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &HtmlParseArena::allocate;
    options.deallocator = &HtmlParseArena::release;
    // Gumbo hands this pointer to both callbacks, so the arena has to outlive the tree.
    options.userdata = &arena;
    // Nothing reads the parse errors; each one would keep a copy of the open elements.
    options.max_errors = 0;
    return options;
}

} // namespace

HtmlDocument::HtmlDocument(const QString &html)
    // Gumbo's work grows with the depth of its open elements: deep nesting is cut first.
    : m_utf8(capHtmlNesting(html.toUtf8(), kMaxDepth))
{
    const GumboOptions options = parseOptions(m_arena);
    // The nodes keep pointers into the source text, so the parse reads the member m_utf8, which
    // lives as long as the tree, and not a temporary.
    m_output = gumbo_parse_with_options(&options, m_utf8.constData(), size_t(m_utf8.size()));
}

// The tree is freed with the arena, all at once.
HtmlDocument::~HtmlDocument() = default;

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
    // Without a body child the html element stands in, so callers still get a node to walk.
    return m_output->root;
}

QString HtmlDocument::textOf(const GumboNode *node)
{
    // Most cells and links hold one text: read without gathering.
    if (const GumboVector *children = childrenOfHtmlNode(node); children && children->length == 1)
        node = static_cast<const GumboNode *>(children->data[0]);
    // If the single child is an element, the walk below starts from it; the text is the same, as
    // it has no siblings.
    if (isText(node))
        return QString::fromUtf8(node->v.text.text);
    // Gathered as UTF-8 and decoded once at the end. Comments add nothing, being neither text nor
    // parents.
    QByteArray text;
    std::vector<const GumboNode *> stack{node};
    while (!stack.empty()) {
        const GumboNode *at = stack.back();
        stack.pop_back();
        if (isText(at))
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
        // Copied before the pop, because pushing the children may move the stack's storage.
        const Level at = stack.back();
        stack.pop_back();
        if (at.node->type != GUMBO_NODE_ELEMENT && at.node->type != GUMBO_NODE_TEMPLATE)
            continue;
        if (visit(at.node))
            return true;
        // Direct children have depth 1. With kMaxDepth at 100, an element at depth 98 still pushes
        // its children at 99, and those push none.
        if (at.depth + 1 < kMaxDepth)
            pushChildrenInOrder(at.node, stack, [&at](const GumboNode *child) { return Level{child, at.depth + 1}; });
    }
    return false;
}

// An attribute present with an empty value gives an empty string, distinct from nullopt for a
// missing one. Nodes other than elements and templates have no attribute list to read and give
// nullopt too.
std::optional<QString> HtmlDocument::attribute(const GumboNode *element, const char *name)
{
    if (element->type != GUMBO_NODE_ELEMENT && element->type != GUMBO_NODE_TEMPLATE)
        return std::nullopt;
    const GumboAttribute *found = gumbo_get_attribute(&element->v.element.attributes, name);
    return found ? std::optional(QString::fromUtf8(found->value)) : std::nullopt;
}
