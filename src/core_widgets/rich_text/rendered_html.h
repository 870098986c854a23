#pragma once

#include <QList>
#include <QString>

struct GumboInternalNode;

/// One part of Jira's rendered HTML as it is drawn: a table or a part with links or
/// pictures as Markdown for the Markdown renderer, anything else as sanitised HTML for a
/// rich-text view.
struct RenderedPiece
{
    enum class Kind { Table, Linked, Html };
    Kind kind = Kind::Html;
    QString text;
    bool operator==(const RenderedPiece &) const = default;
};

/// The pieces of a rendered text, one per child of its root (its head and body): a child
/// holding a table becomes a table piece, one holding a picture or a link a linked piece,
/// with Data Center's icon paths fixed for a site under "/jira"; an empty one is left out.
QList<RenderedPiece> renderedPieces(const QString &html, const QString &baseUrl);

/// A node written back as HTML without scripts, style sheets, frames or event attributes,
/// with style attributes rebuilt from an allow-list of plain properties, and without links
/// and pictures whose address is not http(s) or relative. Elements nested deeper than
/// HtmlDocument::kMaxDepth are written as their text.
QString sanitisedHtml(const GumboInternalNode *node);
