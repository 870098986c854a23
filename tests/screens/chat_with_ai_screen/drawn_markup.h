/*
 * Writes what a chat bubble has drawn back as the chat's markup, so tests can compare formatting
 * as plain text. bubbleDocument finds the document of the bubble's text view and drawnMarkup walks
 * its blocks and fragments. Both accept null, so they can be chained on a bubble that is not there
 * yet, which reads as an empty string.
 */
#pragma once

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

/// The document of a chat bubble's text view.
inline QTextDocument *bubbleDocument(const QQuickItem *bubble)
{
    // The text view is found by name: for chatBubble1 it is the child chatBubble1Text.
    const auto *view = bubble ? bubble->findChild<QQuickItem *>(bubble->objectName() + QStringLiteral("Text")) : nullptr;
    const auto *document = view ? view->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    return document ? document->textDocument() : nullptr;
}

/// What a text view's document draws, written back as the chat's markup:
/// "**bold**", "*italic*", "_underlined_", "[label](address)", lines apart.
inline QString drawnMarkup(const QTextDocument *document)
{
    if (!document)
        return {};
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            QString piece = fragment.fragment().text();
            if (format.fontWeight() >= QFont::Bold)
                piece = QStringLiteral("**%1**").arg(piece);
            if (format.fontItalic())
                piece = QStringLiteral("*%1*").arg(piece);
            // A link comes before the underline test, so a link drawn underlined gets no
            // underscores.
            if (format.isAnchor())
                piece = QStringLiteral("[%1](%2)").arg(piece, format.anchorHref());
            else if (format.fontUnderline())
                piece = QStringLiteral("_%1_").arg(piece);
            line += piece;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}
