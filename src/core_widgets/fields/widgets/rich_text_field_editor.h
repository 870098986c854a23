#pragma once

#include "core_widgets/fields/widgets/field_text_editor.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The rich-text editor a field's writing page shows, as the field's session drives it.
/// Only what is typed counts as a change: a document the session puts back does not.
/// It writes mentions and reads pictures in the site's own forms (Cloud or Data Center).
class RichTextFieldEditor : public QObject, public FieldTextEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the rich-text field's view")
    Q_PROPERTY(RichTextController *controller READ controller CONSTANT)

public:
    RichTextFieldEditor(Clock &clock, bool isCloud, QObject *parent = nullptr);

    RichTextController *controller() const { return m_controller; }

    Delta document() const override;
    void setDocument(const Delta &document) override;
    QString wikiMarkup() const override;
    int cursorOffset() const override;
    void setCursorOffset(int offset) override;

private:
    RichTextController *m_controller;
    bool m_puttingBack = false;
};
