#pragma once

#include "core_widgets/rich_text/html_parse_arena.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

struct GumboInternalNode;
struct GumboInternalOutput;

/// An HTML text parsed the way browsers parse it (gumbo), kept for as long as
/// its nodes are read. Tags nested deeper than kMaxDepth are left out before
/// the parse, their text kept.
class HtmlDocument
{
public:
    /// How deep the readers and writers of a document follow its elements. Hostile HTML can
    /// nest tens of thousands of levels; below this depth an element counts as its text.
    static constexpr int kMaxDepth = 100;

    explicit HtmlDocument(const QString &html);
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument &) = delete;
    HtmlDocument &operator=(const HtmlDocument &) = delete;

    /// The html element.
    const GumboInternalNode *root() const;
    /// The body element; the parser always makes one.
    const GumboInternalNode *body() const;

    /// The text of a node and everything under it, character references decoded.
    static QString textOf(const GumboInternalNode *node);
    /// Calls `visit` on the elements under `node` (not `node` itself) in document order, fewer
    /// than kMaxDepth levels below it, until `visit` returns true; whether one did.
    static bool findElement(const GumboInternalNode *node, const std::function<bool(const GumboInternalNode *)> &visit);
    /// An element's attribute; none when it has no such attribute.
    static std::optional<QString> attribute(const GumboInternalNode *element, const char *name);

private:
    QByteArray m_utf8;
    /// Holds the whole tree: the document goes with it.
    HtmlParseArena m_arena;
    GumboInternalOutput *m_output;
};
