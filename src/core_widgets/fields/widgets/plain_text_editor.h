#pragma once

#include "core_widgets/fields/widgets/field_text_editor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A plain text box standing in for the rich-text editor: the document is
/// the text as one run, and the text is sent as it is.
class PlainTextEditor : public QObject, public FieldTextEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the rich-text field's view")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int cursorPosition READ cursorOffset NOTIFY changed)

public:
    explicit PlainTextEditor(QObject *parent = nullptr);

    QString text() const { return m_text; }

    Delta document() const override;
    void setDocument(const Delta &document) override;
    QString wikiMarkup() const override { return m_text; }
    int cursorOffset() const override { return m_cursor; }
    void setCursorOffset(int offset) override;

    /// A change typed into the box, with the cursor where it stands.
    Q_INVOKABLE void edit(const QString &text, int cursor);

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    int m_cursor = 0;
};
