#pragma once

#include "core_widgets/rich_text/delta.h"

#include <QString>

#include <functional>

/// The rich-text editor a rich-text field is edited in, as the field views
/// drive it: its document, the wiki markup its toolbar sends, and the cursor.
class FieldTextEditor
{
public:
    virtual ~FieldTextEditor() = default;

    virtual Delta document() const = 0;
    /// Puts a document in, with the cursor at the start.
    virtual void setDocument(const Delta &document) = 0;
    /// The document as Jira's wiki markup, as the toolbar's save writes it.
    virtual QString wikiMarkup() const = 0;
    virtual int cursorOffset() const = 0;
    virtual void setCursorOffset(int offset) = 0;

    /// Called after each change of the document.
    std::function<void()> onDocumentChanged;
};
