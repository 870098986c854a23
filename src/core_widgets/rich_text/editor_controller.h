#pragma once

#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/own_files.h"

#include <QObject>

#include <optional>
#include <string>

/// The document being edited and the selection in it; the editor view and
/// every toolbar button work on it. Offsets count the characters of the plain
/// text, an embed counting as one. The document always ends with a line break,
/// which the caret never passes.
class EditorController : public QObject
{
    Q_OBJECT

public:
    explicit EditorController(QObject *parent = nullptr);

    const Delta &document() const { return m_document; }
    /// Takes a new document (a lone line break when empty) with the caret at its start. A
    /// document handed over as a temporary (a page read from HTML) is moved in, not copied.
    void setDocument(Delta document);
    /// The plain text, each embed as U+FFFC.
    QString plainText() const;
    int documentLength() const;

    int baseOffset() const { return m_base; }
    int extentOffset() const { return m_extent; }
    /// The selection's ends in document order, however it was made.
    int selectionStart() const { return std::min(m_base, m_extent); }
    int selectionEnd() const { return std::max(m_base, m_extent); }
    void setSelection(int base, int extent);

    /// Where the selection starts and how long it is, never negative.
    int index() const { return selectionStart(); }
    int length() const { return selectionEnd() - selectionStart(); }

    /// The attributes in force over the selection: the inline ones that every
    /// run of it carries (the run before a collapsed caret), the line ones that
    /// every line it touches carries, and the pending toggles over both.
    boost::json::object selectionStyle() const;
    /// Inline attributes set with a collapsed selection, waiting for the text typed next.
    const boost::json::object &toggledStyle() const { return m_toggled; }

    /// Sets an attribute over a range, or removes it when `value` is null:
    /// inline attributes on its runs, line attributes on every line it touches.
    void formatText(int index, int length, const std::string &key, const boost::json::value &value);
    /// The same over the selection; an inline attribute at a collapsed caret waits for the next text.
    void formatSelection(const std::string &key, const boost::json::value &value);
    /// Turns an attribute off where the whole selection has that value, on otherwise.
    void toggleAttribute(const std::string &key, const boost::json::value &value);

    /// Replaces a range with a text or an embed and moves the caret to `caret`,
    /// or behind the new content. A new text takes the inline styles of the text
    /// before it and the pending toggles; a new line break takes its line's format.
    void replaceText(int index, int length, const DeltaInsert &insert, std::optional<int> caret = std::nullopt);
    /// Replaces a range with a part of a document, as it is, and puts the caret behind it.
    /// The part's closing line break goes only when it carries a line format, so that a
    /// single paragraph joins the line it is put in.
    void replaceWithDocument(int index, int length, const Delta &part);
    /// An image or video in place of the selection, the caret right behind it.
    void insertImageBlock(const QString &source);
    void insertVideoBlock(const QString &url);

    /// The line attributes of the line holding `offset`.
    boost::json::object lineStyleAt(int offset) const;

    /// The files the editor wrote or attached for this document: the only local
    /// files its embeds show or play. They stay its own for the controller's
    /// life, when the document is put back or read in again.
    OwnFiles &ownFiles() { return m_ownFiles; }
    const OwnFiles &ownFiles() const { return m_ownFiles; }

Q_SIGNALS:
    /// The document changed; every edit and every new document sends it once.
    void documentChanged();
    void selectionChanged();

private:
    void commit(std::vector<DeltaOperation> operations);

    Delta m_document;
    int m_base = 0;
    int m_extent = 0;
    boost::json::object m_toggled;
    OwnFiles m_ownFiles;
};
