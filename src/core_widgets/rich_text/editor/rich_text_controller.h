#pragma once

#include "core_widgets/rich_text/editor_controller.h"
#include "core_widgets/rich_text/mention_trigger.h"

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Clock;
class EmbedMedia;
class QQmlEngine;
class TextDocumentMirror;

/// What a writing page edits: the editor's document and selection, shown in a
/// TextEdit whose textDocument it is given, and the actions of the toolbar
/// buttons. A host keeps it for as long as the text should stay; it reads the
/// text out as wiki markup and puts it in as Jira's rendered HTML or plain text.
class RichTextController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(bool isCloud READ isCloud WRITE setIsCloud NOTIFY isCloudChanged)
    /// The view is drawn on the dark theme: words in Jira's default colour take the view's text colour.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY documentChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY documentChanged)
    Q_PROPERTY(QString wikiMarkup READ wikiMarkup NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap selectionStyle READ selectionStyle NOTIFY styleChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(int headerLevel READ headerLevel NOTIFY styleChanged)
    /// The selection carries a link.
    Q_PROPERTY(bool onLink READ onLink NOTIFY styleChanged)
    /// The selection's text colour for the palette's icon; transparent for none and for white.
    Q_PROPERTY(QColor selectionColor READ selectionColor NOTIFY styleChanged)
    /// The folder pasted pictures are written to; the app's cache unless a host says otherwise.
    Q_PROPERTY(QString pasteFolder READ pasteFolder WRITE setPasteFolder NOTIFY pasteFolderChanged)
    /// The word typed after an "@" before the caret, while a mention is being typed.
    Q_PROPERTY(bool mentionActive READ mentionActive NOTIFY mentionChanged)
    Q_PROPERTY(QString mentionWord READ mentionWord NOTIFY mentionChanged)
    /// The videos played inline, one overlay each: {"position", "source",
    /// "margin", "pictureWidth", "pictureHeight", "width"}; YouTube links are not among them.
    Q_PROPERTY(QVariantList videoEmbeds READ videoEmbeds NOTIFY videoEmbedsChanged)

public:
    /// Made in QML: the clock is the engine's service scope's.
    explicit RichTextController(QObject *parent = nullptr);
    RichTextController(Clock &clock, QObject *parent = nullptr);
    ~RichTextController() override;

    EditorController &editor() { return m_editor; }
    const EditorController &editor() const { return m_editor; }
    const Delta &document() const { return m_editor.document(); }
    void setDocument(const Delta &document) { m_editor.setDocument(document); }

    QQuickTextDocument *textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument *document);
    bool isCloud() const { return m_isCloud; }
    void setIsCloud(bool isCloud);
    bool dark() const;
    void setDark(bool dark);

    QString plainText() const { return m_editor.plainText(); }
    /// Nothing but the closing line break.
    bool isEmpty() const { return m_editor.documentLength() <= 1; }
    QString wikiMarkup() const;
    /// The document as Markdown, tables included: the text a description field shows after the phone send.
    Q_INVOKABLE QString markdown() const;
    QVariantMap selectionStyle() const;
    int selectionStart() const { return m_editor.selectionStart(); }
    int selectionEnd() const { return m_editor.selectionEnd(); }
    int headerLevel() const;
    bool onLink() const { return !linkAtSelection().isEmpty(); }
    QColor selectionColor() const;

    /// The view's selection, from where it was started to where it ends now.
    Q_INVOKABLE void select(int base, int extent);
    Q_INVOKABLE void toggle(const QString &key, const QVariant &value);
    /// The editor's keyboard shortcuts with the Control key: B, I and U toggle their
    /// style and name it; K gives "link" and Enter "send" for the page to act on;
    /// any other key gives an empty text.
    Q_INVOKABLE QString keyShortcut(int key, int modifiers);
    /// Sets an attribute over the selection; an undefined or null value removes it.
    Q_INVOKABLE void format(const QString &key, const QVariant &value);
    /// 1 to 6, or 0 for normal text, on every line the selection touches.
    Q_INVOKABLE void setHeader(int level);
    /// The palette's colour of that place in its grid.
    Q_INVOKABLE void setPaletteColor(int index);
    Q_INVOKABLE QString paletteColor(int index) const;
    Q_INVOKABLE int paletteSize() const;

    /// The link dialog's start: the link at the selection, and the text to show.
    Q_INVOKABLE QString linkAtSelection() const;
    Q_INVOKABLE QString linkDialogText() const;
    /// The link the dialog's OK button writes, empty while it is disabled.
    Q_INVOKABLE QString linkToApply(const QString &text, const QString &link) const;
    /// Writes the text linked in place of the selection, or of the whole link the caret is in.
    Q_INVOKABLE void applyLink(const QString &text, const QString &link);

    /// A new table in place of the selection; counts beyond 0 to 100 are kept within them.
    Q_INVOKABLE void insertTable(int rows, int columns, bool hasHeaderRow, bool hasHeaderColumn);

    QString pasteFolder() const { return m_pasteFolder; }
    void setPasteFolder(const QString &folder);
    /// A picture on the clipboard becomes a new PNG file of the paste folder
    /// and an image embed in place of the selection; false when there is none.
    Q_INVOKABLE bool pasteClipboardImage();

    bool mentionActive() const { return m_mention.has_value(); }
    QString mentionWord() const { return m_mention ? m_mention->word : QString(); }
    /// The mention button: an "@" in place of the selection, as if typed, and the caret at the end.
    Q_INVOKABLE void startMention();
    /// Replaces the "@" and the word with a mention of the user (Jira's user record).
    Q_INVOKABLE void chooseMention(const QVariantMap &user);

    /// The cell of the table embed at `position` under the point (`dx`, `dy`)
    /// from the table's corner: {"row", "column", "text"}, empty off a table.
    Q_INVOKABLE QVariantMap tableCellAt(int position, qreal dx, qreal dy) const;
    /// Writes a cell's text into the table's own map: the document holds it at
    /// once, with no edit of its own; the view is drawn again.
    Q_INVOKABLE void updateTableCell(int position, int row, int column, const QString &text);

    /// A tap on the embed at `position`: a voice note or a video plays or
    /// pauses, a video's first tap fetches it (see EmbedMedia). False when no such embed stands there.
    Q_INVOKABLE bool tapEmbedAt(int position);
    EmbedMedia &media() { return *m_media; }
    QVariantList videoEmbeds() const { return m_videoEmbeds; }
    /// The inline player of the video at `source` (a MediaPlayer), made on its first tap; null before.
    Q_INVOKABLE QObject *videoPlayer(const QString &source) const;
    /// The player of the video at `source` knows its size: the embed takes that shape.
    Q_INVOKABLE void setVideoSize(const QString &source, qreal width, qreal height);

    /// Reads Jira's rendered HTML of the text to edit.
    Q_INVOKABLE void loadHtml(const QString &html, const QString &siteBaseUrl);
    Q_INVOKABLE void setPlainText(const QString &text);
    /// The caret at the offset (kept within the text), drawn there at once.
    void placeCaret(int offset);
    /// The caret after the last character, before the closing line break.
    Q_INVOKABLE void placeCaretAtEnd() { placeCaret(m_editor.documentLength() - 1); }
    /// Asks the view showing this text for the keyboard focus.
    Q_INVOKABLE void focusEditor() { Q_EMIT focusRequested(); }

Q_SIGNALS:
    void textDocumentChanged();
    void isCloudChanged();
    void darkChanged();
    void documentChanged();
    void selectionChanged();
    void styleChanged();
    /// The view's text was drawn anew: it should select this range again.
    void selectionRestored(int start, int end);
    void pasteFolderChanged();
    /// A table cell was written: a form field takes the document again.
    void tableEdited();
    /// A mention word began, changed or ended; caret moves alone never send it.
    void mentionChanged();
    void focusRequested();
    /// A tapped video's player was made and plays its local file; `source` is the embed's own address.
    void videoReady(const QString &localFile, const QString &source);
    /// A tapped video cannot be played: its address is shown instead.
    void videoFailed(const QString &source);
    void videoEmbedsChanged();

private:
    /// New tables are named by the time they are made.
    Clock &clock();
    /// The media's services from the engine's scope, once.
    void takeMediaServices(QQmlEngine *engine);
    /// The video overlays of the document as it stands.
    QVariantList laidOutVideos() const;

    Clock *m_clock = nullptr;
    EditorController m_editor;
    EmbedMedia *m_media;
    TextDocumentMirror *m_mirror;
    QPointer<QQuickTextDocument> m_textDocument;
    bool m_isCloud = false;
    QString m_pasteFolder;
    std::optional<MentionWord> m_mention;
    QVariantList m_videoEmbeds;
};
