#pragma once

#include <QByteArray>

/// The HTML with its elements nested at most `maxDepth` deep: past that depth
/// the opening and closing tags are dropped and their text kept, so that the
/// parser, whose work grows with the depth of its open elements, reads hostile
/// nesting in linear time. The open elements are followed as a browser closes
/// them (void elements, list items and paragraphs that close their siblings,
/// table parts, misnested formatting); an HTML that never goes past the bound
/// is given back unchanged.
QByteArray capHtmlNesting(const QByteArray &html, int maxDepth);
