/*
 * Connects a rich-text field's model to one editor that the embedded session and the page or sheet
 * session share. The constructor fills the editor from the model, then adds the embedded session
 * on wide layouts. Opening creates a second kind of session, held in m_open until its closed
 * signal arrives, and QML follows both steps through editorChanged. Clearing bypasses the sessions
 * and writes to the model and the editor directly.
 */
#include "core_widgets/fields/widgets/markdown_row.h"

#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"
#include "core_widgets/fields/widgets/text_editor_session.h"

MarkdownRow::MarkdownRow(std::shared_ptr<MarkdownFieldModel> model, int index, FieldViewServices &services,
                         std::optional<QString> projectTypeKey, std::optional<QString> issueKey, QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_markdown(std::move(model))
    , m_projectTypeKey(std::move(projectTypeKey))
    , m_issueKey(std::move(issueKey))
    , m_editor(new RichTextFieldEditor(services.clock, services.fields.session.isCloud(), this))
{
    m_editor->setDocument(m_markdown->document);
    if (embedded()) {
        m_embedded = new TextEditorSession(m_markdown, m_index, m_services, *m_editor, m_editor,
                                           TextEditorSession::Presentation::Embedded, m_projectTypeKey, m_issueKey,
                                           this);
        connect(m_embedded, &TextEditorSession::changed, this, &FieldRow::changed);
        followTools(*m_embedded);
    }
}

// The search goes by child objects and not by m_embedded and m_open, so it also finds a closed
// session that still waits for its deleteLater() after m_open was set to null.
MarkdownRow::~MarkdownRow()
{
    // The editor sessions let go of the editor, so they go before it.
    qDeleteAll(findChildren<TextEditorSession *>(Qt::FindDirectChildrenOnly));
}

QString MarkdownRow::prompt() const
{
    const FieldSession &session = m_services.fields.session;
    if (promptIsHint())
        return session.translate(QStringLiteral("clickToStartTyping")).value_or(QStringLiteral("Click to start typing "));
    return session.translate(QStringLiteral("clickToPreview")).value_or(QStringLiteral("Click to preview Data "));
}

bool MarkdownRow::promptIsHint() const
{
    return m_markdown->text.isEmpty();
}

bool MarkdownRow::clearShown() const
{
    return !m_markdown->text.isEmpty();
}

bool MarkdownRow::embedded() const
{
    return m_services.wideLayout;
}

void MarkdownRow::openPage()
{
    open(false);
}

void MarkdownRow::openSheet()
{
    open(true);
}

void MarkdownRow::open(bool asSheet)
{
    // One page session at a time: a second tap while the editor is open does nothing, whichever
    // presentation it asks for.
    if (m_open)
        return;
    // Set before the signal below, since editorChanged notifies QML of both openAsSheet and
    // openEditor.
    m_openAsSheet = asSheet;
    m_open = new TextEditorSession(m_markdown, m_index, m_services, *m_editor, m_editor,
                                   TextEditorSession::Presentation::Page, m_projectTypeKey, m_issueKey, this);
    connect(m_open, &TextEditorSession::closed, this, &MarkdownRow::editorClosed);
    followTools(*m_open);
    Q_EMIT editorChanged();
}

void MarkdownRow::followTools(const TextEditorSession &session)
{
    // Files the page attached changed the form's attachment field: the form draws it again.
    if (FieldWritingTools *tools = session.tools())
        connect(tools, &FieldWritingTools::formFieldChanged, this, &FieldRow::reported);
}

void MarkdownRow::editorClosed()
{
    if (!m_open)
        return;
    // The page closes from inside its own call.
    m_open->deleteLater();
    // Cleared before editorChanged, so QML reads a null openEditor and lets go of the session
    // while the object still exists. The null also makes a repeated closed signal return early and
    // allows the next open().
    m_open = nullptr;
    Q_EMIT editorChanged();
    refresh();
}

void MarkdownRow::commit()
{
    // On narrow layouts there is no embedded session, so this does nothing.
    if (m_embedded)
        m_embedded->commit();
}

void MarkdownRow::clear()
{
    m_markdown->clearValue();
    m_markdown->setServerValue(boost::json::value(""));
    // The empty document is a single newline. The model and the editor both receive it, because
    // later sessions work on the same editor and would otherwise start from the old text.
    Delta empty;
    empty.push(QStringLiteral("\n"));
    m_markdown->document = empty;
    m_markdown->hasSavedDocument = true;
    m_editor->setDocument(empty);
    report();
    refresh();
}
