#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

/// One node of the element tree the Markdown parser makes: an element with a tag, its
/// attributes and, unless it has none, its children; or a text node.
struct MarkdownNode
{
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

/// GitHub-flavoured Markdown (tables, strikethrough, task lists, bare links) into the
/// top-level nodes of its element tree, with md4c. Text is handed over as written: no HTML
/// entities are added. Raw HTML blocks give nothing; inline HTML stays as literal text.
std::vector<MarkdownNode> parseMarkdown(const QString &text);
