/*
 * Keeps a text document in step with a message by writing all of it or just the part from its last
 * written line on. The setters choose: a new document or link colour needs a whole write, a new
 * text only when it does not continue the written one. m_written and m_lastLineStart come from the
 * same write and must stay paired, since the next partial write starts from both.
 */
#include "screens/chat_with_ai_screen/chat_answer_text.h"

#include "screens/chat_with_ai_screen/chat_markup.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

void ChatAnswerText::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    // With undo on, the document would store a step for every token.
    if (QTextDocument *shown = m_document ? m_document->textDocument() : nullptr)
        shown->setUndoRedoEnabled(false);
    write(true);
    Q_EMIT documentChanged();
}

void ChatAnswerText::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    // After "Hi", the text "Hi there" rewrites the last line; "Hello" does not start with "Hi" and
    // forces a whole write.
    write(!m_text.startsWith(m_written));
    Q_EMIT textChanged();
}

void ChatAnswerText::setLinkColor(const QColor &color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    // The colour sits in the runs already inserted, so older links change only when written again.
    write(true);
    Q_EMIT linkColorChanged();
}

void ChatAnswerText::write(bool whole)
{
    QTextDocument *shown = m_document ? m_document->textDocument() : nullptr;
    if (!shown)
        return;
    QTextCursor cursor(shown);
    // One change of the document for the whole write, so the view lays it out once.
    cursor.beginEditBlock();
    // From the start of the last line written on: the lines before it keep their markup.
    const qsizetype from = whole ? 0 : m_written.lastIndexOf(u'\n') + 1;
    // Text offsets and document positions differ once markup signs are gone: for "**a**\nb" the
    // last line starts at 6 in the text but at 2 in the document.
    cursor.setPosition(whole ? 0 : m_lastLineStart);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QStringView rest = QStringView(m_text).mid(from);
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype end = rest.indexOf(u'\n', lineStart);
        m_lastLineStart = cursor.position();
        writeLine(cursor, rest.mid(lineStart, end < 0 ? -1 : end - lineStart));
        if (end < 0)
            break;
        // Default formats keep the new paragraph from taking over the look of the line before.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        lineStart = end + 1;
    }
    cursor.endEditBlock();
    m_written = m_text;
}

void ChatAnswerText::writeLine(QTextCursor &cursor, QStringView line) const
{
    for (const ChatTextRun &run : ChatMarkup::runs(line.toString())) {
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline || run.isLink);
        if (run.isLink) {
            format.setAnchor(true);
            format.setAnchorHref(run.link);
            format.setForeground(m_linkColor);
        }
        cursor.insertText(run.text, format);
    }
}
