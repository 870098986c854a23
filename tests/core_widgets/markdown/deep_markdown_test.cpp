/*
 * Feeds the Markdown code quotes nested ten times deeper than its bound and checks that both the
 * parsed tree and the views built from it stay shallow while the text of the levels survives. The
 * helpers measure depth and gather text by recursion. The last test builds a far deeper tree by
 * hand, past the parser's bound, to exercise its destruction.
 */
#include "markdown_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDeepMarkdown = 10 * kMarkdownMaxDepth;

/// Quotes nested `depth` levels deep, each level's paragraph naming its level.
QString nestedQuotes(int depth)
{
    // A level has one more mark than its number: level 0 gives "> level 0" and level 2 gives ">>>
    // level 2".
    QString text;
    for (int level = 0; level < depth; ++level)
        text += QString(level + 1, QLatin1Char('>')) + QStringLiteral(" level %1\n").arg(level);
    return text;
}

int treeDepth(const std::vector<MarkdownNode> &nodes)
{
    // A list of nodes without children has depth 0. The recursion takes one call per level, so it
    // suits trees within the parser's bound and not the 200,000 levels built below.
    int deepest = 0;
    for (const MarkdownNode &node : nodes)
        deepest = std::max(deepest, node.children ? 1 + treeDepth(*node.children) : 0);
    return deepest;
}

int viewDepth(const QList<MarkdownView> &views)
{
    int deepest = 0;
    for (const MarkdownView &view : views)
        deepest = std::max(deepest, 1 + viewDepth(view.children));
    return deepest;
}

QString treeText(const std::vector<MarkdownNode> &nodes)
{
    QString text;
    for (const MarkdownNode &node : nodes)
        text += node.text.value_or(QString()) + (node.children ? treeText(*node.children) : QString());
    return text;
}

void expectEveryQuoteLevel(const QString &text)
{
    qsizetype from = 0;
    for (int level = 0; level < kDeepMarkdown; ++level) {
        const qsizetype at = text.indexOf(QStringLiteral("level %1").arg(level), from);
        ASSERT_GE(at, 0) << "level " << level;
        from = at;
    }
}

TEST(DeepMarkdownTest, TheTreeNestsToTheBoundAndKeepsTheRestAsText)
{
    const std::vector<MarkdownNode> nodes = parseMarkdown(nestedQuotes(kDeepMarkdown));
    EXPECT_LE(treeDepth(nodes), kMarkdownMaxDepth);
    expectEveryQuoteLevel(treeText(nodes));
}

TEST(DeepMarkdownTest, TheBuiltViewsNestNoDeeperThanTheTree)
{
    const MarkdownBuild build = buildMarkdown(nestedQuotes(kDeepMarkdown));
    // A quote is a box around a column of its content.
    EXPECT_LE(viewDepth(build.views), 2 * kMarkdownMaxDepth + 1);
    QString shown;
    // A std::function because the lambda has to call itself by name.
    const std::function<void(const QList<MarkdownView> &)> collect = [&](const QList<MarkdownView> &views) {
        for (const MarkdownView &view : views) {
            for (const MarkdownItem &item : view.items)
                shown += item.plain;
            collect(view.children);
        }
    };
    collect(build.views);
    expectEveryQuoteLevel(shown);
}

TEST(DeepMarkdownTest, AVeryDeepTreeIsFreedWithoutOverflowingTheStack)
{
    MarkdownNode node = MarkdownNode::textNode(QStringLiteral("deep"));
    for (int level = 0; level < 200'000; ++level) {
        MarkdownNode parent = MarkdownNode::element(QStringLiteral("blockquote"));
        // Wraps the tree from the inside out: moving the node keeps each step cheap and needs no
        // recursion.
        parent.children->push_back(std::move(node));
        node = std::move(parent);
    }
    int levels = 0;
    // Walks down in a loop and ends at the text node, which has no children.
    for (const MarkdownNode *at = &node; at->children; at = &at->children->front())
        ++levels;
    EXPECT_EQ(levels, 200'000);
    // Going out of scope frees it; one call per level would overflow the stack.
}

} // namespace
