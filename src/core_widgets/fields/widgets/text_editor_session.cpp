/*
 * Connects one rich-text editor to its field model for as long as the editor is shown. Sends from
 * the toolbar and automatic saves both copy the editor's text and document into the model, set the
 * server value and then notify the form. A page closes after its send, while an embedded editor
 * stays and saves itself after changes. The host form's type decides whether visibility and the
 * reply choice are stored. The document held at opening is kept, so that closing can detect
 * changes and a discard can restore it.
 */
#include "core_widgets/fields/widgets/text_editor_session.h"

#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/widgets/field_text_editor.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"

// The initialisers read m_model, not the moved-from parameter, which works because m_model is
// declared before m_visibility and m_openingText.
TextEditorSession::TextEditorSession(std::shared_ptr<MarkdownFieldModel> model, int index,
                                     FieldViewServices &services, FieldTextEditor &editor, QObject *editorObject,
                                     Presentation presentation, std::optional<QString> projectTypeKey,
                                     std::optional<QString> issueKey, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_index(index)
    , m_services(services)
    , m_editor(editor)
    , m_editorObject(editorObject)
    , m_presentation(presentation)
    , m_projectTypeKey(std::move(projectTypeKey))
    , m_visibility(m_model->visibility)
    , m_openingText(m_model->text)
{
    // A stored document comes back into the editor; else it keeps what it holds.
    if (m_model->hasSavedDocument)
        m_editor.setDocument(m_model->document);
    // Taken after the stored document is restored, so the restore itself does not count as a
    // change in close() or commit().
    m_opening = m_editor.document();
    if (auto *rich = qobject_cast<RichTextFieldEditor *>(editorObject))
        // Only the fields that keep a visibility offer the roles of their issue.
        m_tools = new FieldWritingTools(m_model, m_services, *rich->controller(),
                                        isOtherHost() ? std::move(issueKey) : std::nullopt, this);
    // Pages and transition forms get no timed save. The handler is set after the restore above, so
    // loading the stored document does not schedule a save through it.
    if (embedded() && !isTransition()) {
        m_editor.onDocumentChanged = [this] {
            m_autosave = m_services.clock.schedule(kAutosaveMs, this, [this] { autosave(); });
        };
    }
}

TextEditorSession::~TextEditorSession()
{
    // The handler captures this session, and the editor lives longer, so a later change would
    // otherwise call into a destroyed object.
    m_editor.onDocumentChanged = nullptr;
}

QString TextEditorSession::title() const
{
    const QString label = m_model->getLabelText();
    return label.isEmpty() ? QStringLiteral("Text Editor") : label;
}

QString TextEditorSession::text(const QString &key, const QString &fallback) const
{
    // The fallback applies only when there is no translation; a translation that is an empty
    // string is returned as it is.
    return m_services.fields.session.translate(key).value_or(fallback);
}

QString TextEditorSession::discardTitle() const
{
    return text(QStringLiteral("alert"), QStringLiteral("Alert"));
}

QString TextEditorSession::discardMessage() const
{
    return text(QStringLiteral("discardAllChanges"), QStringLiteral("Are you sure you want to discard your changes ? "));
}

QString TextEditorSession::discardConfirm() const
{
    return text(QStringLiteral("yes"), QStringLiteral("Yes"));
}

QString TextEditorSession::placeholderText() const
{
    return text(QStringLiteral("addComment"), QStringLiteral("Add Comment Here..."));
}

QString TextEditorSession::normalLabel() const
{
    return text(QStringLiteral("normalText"), QStringLiteral("Normal Text"));
}

QString TextEditorSession::replyLabel() const
{
    return text(QStringLiteral("replyToCustomer"), QStringLiteral("Reply to customer"));
}

QString TextEditorSession::internalLabel() const
{
    return text(QStringLiteral("addInternalNote"), QStringLiteral("Add internal note"));
}

QString TextEditorSession::internalChoiceLabel() const
{
    QString label = text(QStringLiteral("internal"), QStringLiteral("Internal"));
    // A translation may be empty, and label[0] needs at least one character.
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}

QString TextEditorSession::visibility() const
{
    return m_visibility;
}

void TextEditorSession::reportVisibility(const QString &visibility)
{
    // Create, edit and transition forms store no visibility, so their reports are dropped without
    // a signal.
    if (!isOtherHost())
        return;
    m_visibility = visibility;
    // A page leaves the model alone here; its visibility reaches the model through the argument of
    // save().
    if (embedded())
        m_model->visibility = visibility;
    Q_EMIT changed();
}

QString TextEditorSession::toolbarKind() const
{
    return toolbarKindFor(m_model->screensType, m_projectTypeKey);
}

QString TextEditorSession::toolbarKindFor(std::optional<ScreensEnum> host, const std::optional<QString> &projectTypeKey)
{
    // The host is checked before the project type: an edit form in a service_desk project still
    // gets "description". Transition forms go by project type like the rest.
    if (host == ScreensEnum::CreateScreen || host == ScreensEnum::EditScreen)
        return QStringLiteral("description");
    // A missing project type becomes an empty key, matches nothing below and ends as
    // "description".
    const QString key = projectTypeKey.value_or(QString());
    if (key == QLatin1String("service_desk"))
        return QStringLiteral("serviceDesk");
    if (key == QLatin1String("software") || key == QLatin1String("business"))
        return QStringLiteral("software");
    return QStringLiteral("description");
}

bool TextEditorSession::isTransition() const
{
    return m_model->screensType == ScreensEnum::TransitionFieldsScreens;
}

bool TextEditorSession::internalNote() const
{
    return m_model->isInternalNote;
}

bool TextEditorSession::isOtherHost() const
{
    return m_model->screensType != ScreensEnum::CreateScreen && m_model->screensType != ScreensEnum::EditScreen
        && !isTransition();
}

void TextEditorSession::save(const QString &wikiText, const QString &visibility, std::optional<bool> replyToCustomer)
{
    // This save covers everything typed so far; a timed save still pending would run afterwards
    // and replace the text just sent with the editor's own markup.
    m_autosave.cancel();
    // An empty optional does not equal false, so a send without a reply choice leaves the note
    // flag alone. Only an explicit false marks the comment as internal.
    if ((isTransition() || isOtherHost()) && replyToCustomer == false)
        m_model->isInternalNote = true;
    if (isOtherHost())
        m_model->visibility = visibility;
    // Read before the form is notified, because the redraw moves the cursor.
    const int cursor = m_editor.cursorOffset();
    m_model->text = wikiText;
    m_model->document = m_editor.document();
    m_model->hasSavedDocument = true;
    // The model's text keeps what the toolbar gave. For a page the server value comes from the
    // editor's document instead, since the toolbar's text may be Markdown.
    m_model->setServerValue(boost::json::value(
        (embedded() ? wikiText : m_editor.wikiMarkup()).toStdString()));
    // Comes after all the model writes, so the form redraws from the new values.
    notifyForm();
    if (!embedded()) {
        Q_EMIT closed();
        return;
    }
    // The redraw puts the stored document back with the cursor at the start.
    if (isTransition()) {
        m_editor.setDocument(m_model->document);
        m_editor.setCursorOffset(cursor);
    }
}

void TextEditorSession::sendFromToolbar(const QString &wikiText, const QString &visibility, bool serviceDesk,
                                        bool replyToCustomer)
{
    // The description page marks its send as a service desk's without offering the reply choice.
    const bool replyChosen = serviceDesk && toolbarKind() != QLatin1String("description");
    // With no reply choice, save() does not touch the note flag, whatever replyToCustomer holds.
    save(wikiText, visibility, replyChosen ? std::optional<bool>(replyToCustomer) : std::nullopt);
}

void TextEditorSession::setReplyToCustomer(bool reply)
{
    // On a page the choice travels with the send instead, through save().
    if (!isTransition() || !embedded())
        return;
    // The model holds the opposite of the switch: reply on means not an internal note. Unlike
    // save(), this writes the flag in both directions.
    m_model->isInternalNote = !reply;
    notifyForm();
    Q_EMIT changed();
}

void TextEditorSession::commit()
{
    if (!embedded())
        return;
    const boost::json::array typed = m_editor.document().toJson();
    // Before the first save the baseline is the opening document, so an untouched editor sends
    // nothing when the form is submitted.
    const boost::json::array saved = m_model->hasSavedDocument ? m_model->document.toJson() : m_opening.toJson();
    if (typed == saved)
        return;
    // The save runs right away, so the pending timed one is dropped rather than repeating it after
    // the form has been sent.
    m_autosave.cancel();
    autosave();
}

void TextEditorSession::autosave()
{
    // The same wiki markup the toolbar sends: Jira renders the field as wiki text.
    const QString text = m_editor.wikiMarkup();
    const int cursor = m_editor.cursorOffset();
    m_model->text = text;
    m_model->setServerValue(boost::json::value(text.toStdString()));
    m_model->document = m_editor.document();
    m_model->hasSavedDocument = true;
    notifyForm();
    // Put back after the form's redraw, so that a save in the middle of typing does not move the
    // user's cursor.
    m_editor.setCursorOffset(cursor);
}

void TextEditorSession::notifyForm()
{
    FieldFunctions::updateUi(m_services.fields.host, m_model, m_index);
}

void TextEditorSession::close()
{
    // What is typed but not sent counts as a change too, so that it is not lost unasked.
    if (m_model->text == m_openingText && m_editor.document().toJson() == m_opening.toJson()) {
        Q_EMIT closed();
        return;
    }
    m_discardAsked = true;
    Q_EMIT changed();
}

void TextEditorSession::confirmDiscard()
{
    m_discardAsked = false;
    // The editor outlives the page: what was thrown away must not greet the next opening.
    m_editor.setDocument(m_opening);
    Q_EMIT closed();
}

// Only the question goes away; the document and the model stay as they are.
void TextEditorSession::keepEditing()
{
    m_discardAsked = false;
    Q_EMIT changed();
}
