/*
 * Adapts the rich-text controller to the field editor interface by forwarding documents, markup
 * and cursor positions. The controller's change signal reaches onDocumentChanged unless
 * setDocument() is running.
 */
#include "core_widgets/fields/widgets/rich_text_field_editor.h"

RichTextFieldEditor::RichTextFieldEditor(Clock &clock, bool isCloud, QObject *parent)
    : QObject(parent)
    , m_controller(new RichTextController(clock, this))
{
    m_controller->setIsCloud(isCloud);
    connect(&m_controller->editor(), &EditorController::documentChanged, this, [this] {
        if (!m_puttingBack && onDocumentChanged)
            onDocumentChanged();
    });
}

Delta RichTextFieldEditor::document() const
{
    return m_controller->document();
}

void RichTextFieldEditor::setDocument(const Delta &document)
{
    // The flag covers just this call, so changes signalled during it are held back and later
    // typing is passed on.
    m_puttingBack = true;
    m_controller->setDocument(document);
    m_puttingBack = false;
}

QString RichTextFieldEditor::wikiMarkup() const
{
    return m_controller->wikiMarkup();
}

int RichTextFieldEditor::cursorOffset() const
{
    return m_controller->editor().baseOffset();
}

void RichTextFieldEditor::setCursorOffset(int offset)
{
    m_controller->placeCaret(offset);
}
