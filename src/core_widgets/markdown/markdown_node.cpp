/*
 * Takes a node tree apart in a loop: each popped node hands its children to the pending list
 * first, so its own destructor finds nothing left and returns at once.
 */
#include "core_widgets/markdown/markdown_node.h"

MarkdownNode::~MarkdownNode()
{
    if (!children || children->empty())
        return;
    std::vector<MarkdownNode> pending = std::move(*children);
    while (!pending.empty()) {
        MarkdownNode node = std::move(pending.back());
        pending.pop_back();
        if (node.children) {
            for (MarkdownNode &child : *node.children)
                pending.push_back(std::move(child));
            // Moved from, the children hold nothing left to free.
            node.children->clear();
        }
    }
}
