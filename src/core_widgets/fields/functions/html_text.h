#pragma once

#include <QString>

/// The HTML readings the picker rows need, through an HTML5 parser.
class HtmlText
{
public:
    /// The text content of the document's root element after parsing `html`.
    static QString textContent(const QString &html);
    /// The text with its HTML character references (named and numeric) decoded
    /// once; everything else, tags included, stays as it is.
    static QString decodeReferences(const QString &text);
    /// The "src" of the first img element in document order; empty without one.
    static QString firstImageSource(const QString &html);
};
