#pragma once

#include <QObject>
#include <QPointer>

class EditorController;
class EmbedObjectPainter;
class QTextDocument;

/// Keeps a text view's QTextDocument equal to the editor's document: the
/// document is drawn into it after every change (formats, headings, lists and
/// quotes; embeds as U+FFFC objects), and what is typed into it is passed to
/// the controller as an edit. Positions in both are the same.
class TextDocumentMirror : public QObject
{
    Q_OBJECT

public:
    TextDocumentMirror(EditorController &editor, QObject *parent = nullptr);
    ~TextDocumentMirror() override;

    void attach(QTextDocument *document);
    /// The dark theme draws Jira's default text colour in the view's own and links lighter.
    void setDark(bool dark);
    bool dark() const { return m_dark; }
    /// True while the text view's document is being drawn anew: its cursor
    /// moves then say nothing about the user's selection.
    bool isRendering() const { return m_rendering; }
    /// Draws the document again: after a change the controller sends no notice of, a table cell's text.
    void render();
    /// Lays the embeds out and draws them again: a picture came in or a play state changed.
    void redrawEmbeds();
    EmbedObjectPainter &painter() { return *m_painter; }

Q_SIGNALS:
    /// The text view's document was drawn anew; its selection is the controller's.
    void rendered();

private:
    void takeTyping(int position, int removed, int added);

    EditorController &m_editor;
    QPointer<QTextDocument> m_document;
    EmbedObjectPainter *m_painter;
    bool m_dark = false;
    bool m_rendering = false;
    bool m_typing = false;
    bool m_renderQueued = false;
};
