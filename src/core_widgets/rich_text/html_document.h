#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct GumboInternalNode;
struct GumboInternalOutput;

/// An HTML text parsed the way browsers parse it (gumbo), kept for as long as
/// its nodes are read.
class HtmlDocument
{
public:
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
    /// An element's attribute; none when it has no such attribute.
    static std::optional<QString> attribute(const GumboInternalNode *element, const char *name);

private:
    QByteArray m_utf8;
    GumboInternalOutput *m_output;
};
