#pragma once

#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/text_editor_session.h"

class MarkdownFieldModel;
class RichTextFieldEditor;

/// The view of a rich-text field: on phones a prompt that opens the editor
/// as a page or a sheet, with a clear control; on wide layouts the editor
/// embedded in the field.
class MarkdownRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each rich-text field")
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(bool promptIsHint READ promptIsHint NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(bool embedded READ embedded CONSTANT)
    Q_PROPERTY(TextEditorSession *embeddedEditor READ embeddedEditor CONSTANT)
    Q_PROPERTY(TextEditorSession *openEditor READ openEditor NOTIFY editorChanged)
    Q_PROPERTY(bool openAsSheet READ openAsSheet NOTIFY editorChanged)

public:
    /// `issueKey`: the issue a link screen's comment goes to (its writing page offers that
    /// issue's roles); none on the forms.
    MarkdownRow(std::shared_ptr<MarkdownFieldModel> model, int index, FieldViewServices &services,
                std::optional<QString> projectTypeKey = std::nullopt, std::optional<QString> issueKey = std::nullopt,
                QObject *parent = nullptr);
    ~MarkdownRow() override;

    QString kind() const override { return QStringLiteral("markdown"); }
    QString prompt() const;
    bool promptIsHint() const;
    bool clearShown() const;
    bool embedded() const;
    TextEditorSession *embeddedEditor() const { return m_embedded; }
    TextEditorSession *openEditor() const { return m_open; }
    bool openAsSheet() const { return m_openAsSheet; }

    /// The label or the arrow: the editor as a page of its own.
    Q_INVOKABLE void openPage();
    /// The rest of the prompt row: the editor in a sheet.
    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void clear();
    /// The form is about to be sent: the embedded editor's unsaved text goes into the field.
    void commit();

Q_SIGNALS:
    void editorChanged();

private:
    void open(bool asSheet);
    void editorClosed();
    void followTools(const TextEditorSession &session);

    std::shared_ptr<MarkdownFieldModel> m_markdown;
    std::optional<QString> m_projectTypeKey;
    std::optional<QString> m_issueKey;
    RichTextFieldEditor *m_editor;
    TextEditorSession *m_embedded = nullptr;
    TextEditorSession *m_open = nullptr;
    bool m_openAsSheet = false;
};
