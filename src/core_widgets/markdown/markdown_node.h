#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

/// One node of the element tree the Markdown parser makes: an element with a tag, its
/// attributes and, unless it has none, its children; or a text node.
struct MarkdownNode
{
    MarkdownNode() = default;
    MarkdownNode(const MarkdownNode &) = default;
    MarkdownNode(MarkdownNode &&) noexcept = default;
    MarkdownNode &operator=(const MarkdownNode &) = default;
    MarkdownNode &operator=(MarkdownNode &&) noexcept = default;
    /// Frees the children with a stack of its own, not one call per level.
    ~MarkdownNode();

    QString tag;
    QHash<QString, QString> attributes;
    /// Absent for an element without children ("img", "br", "hr", a task checkbox).
    std::optional<std::vector<MarkdownNode>> children;
    /// A text node's text.
    std::optional<QString> text;

    static MarkdownNode element(QString tag, QHash<QString, QString> attributes = {}, bool withChildren = true)
    {
        MarkdownNode node;
        node.tag = std::move(tag);
        node.attributes = std::move(attributes);
        if (withChildren)
            node.children.emplace();
        return node;
    }
    static MarkdownNode textNode(QString text)
    {
        MarkdownNode node;
        node.text = std::move(text);
        return node;
    }
    bool isText() const { return text.has_value(); }
};

/// How deep parseMarkdown nests elements: hostile text can nest quotes or lists thousands
/// of levels deep, and below this depth a block or span adds its text to the element it is in.
constexpr int kMarkdownMaxDepth = 100;

/// GitHub-flavoured Markdown (tables, strikethrough, task lists, bare links) into the
/// top-level nodes of its element tree, with md4c. Text is handed over as written: no HTML
/// entities are added. Raw HTML blocks give nothing; inline HTML stays as literal text.
std::vector<MarkdownNode> parseMarkdown(const QString &text);
