/*
 * Keeps plain text and a cursor behind the document interface, adding a final newline on the way
 * out and removing one on the way in. Only edit() calls onDocumentChanged; setDocument() just
 * emits changed.
 */
#include "core_widgets/fields/widgets/plain_text_editor.h"

PlainTextEditor::PlainTextEditor(QObject *parent)
    : QObject(parent)
{
}

Delta PlainTextEditor::document() const
{
    Delta document;
    document.push(m_text + QLatin1Char('\n'));
    return document;
}

void PlainTextEditor::setDocument(const Delta &document)
{
    QString text;
    for (const DeltaOperation &operation : document.operations()) {
        if (operation.isText())
            text += std::get<QString>(operation.insert);
    }
    // Only one newline goes, so "ab" leaves document() as "ab\n" and returns as "ab".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    m_text = text;
    m_cursor = 0;
    Q_EMIT changed();
}

void PlainTextEditor::setCursorOffset(int offset)
{
    m_cursor = std::clamp(offset, 0, int(m_text.size()));
    Q_EMIT changed();
}

void PlainTextEditor::edit(const QString &text, int cursor)
{
    if (text == m_text && cursor == m_cursor)
        return;
    // Compared before m_text is overwritten; a mere cursor move emits changed but not
    // onDocumentChanged.
    const bool documentChanged = text != m_text;
    m_text = text;
    m_cursor = std::clamp(cursor, 0, int(m_text.size()));
    Q_EMIT changed();
    if (documentChanged && onDocumentChanged)
        onDocumentChanged();
}
