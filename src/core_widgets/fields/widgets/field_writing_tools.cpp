/*
 * Links a rich-text editor to the form around it for files, the device text and mentions. Chosen
 * files take one of two paths, decided by the model's screen: into the form's attachment field and
 * the text together, or uploaded to the issue and put into the text one by one. The device box
 * keeps no truth of its own but is worked out from the text after each change. The editor is held
 * by a guarded pointer because sheets and searches finish later, when it may be gone.
 */
#include "core_widgets/fields/widgets/field_writing_tools.h"

#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"
#include "core_widgets/rich_text/editor/visibility_choices.h"
#include "core_widgets/rich_text/mention_results.h"
#include "core_widgets/seach_bottom_sheet/sheet_form.h"



FieldWritingTools::FieldWritingTools(std::shared_ptr<MarkdownFieldModel> model, FieldViewServices &services,
                                     RichTextController &controller, std::optional<QString> rolesIssueKey,
                                     QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_services(services)
    , m_controller(&controller)
    , m_mentionResults(MentionResults::none())
{
    connect(&controller, &RichTextController::documentChanged, this, &FieldWritingTools::followDevice);
    // The starting state is taken without a signal; followDevice() compares later changes with it.
    m_ticked = deviceTicked();
    // The choices are given this object as their owner.
    if (rolesIssueKey && !rolesIssueKey->isEmpty() && m_services.writing.visibilityChoices)
        m_visibilityChoices = m_services.writing.visibilityChoices(*rolesIssueKey, this);
}

FieldWritingTools::~FieldWritingTools() = default;

bool FieldWritingTools::keepsFilesWithForm() const
{
    return m_model->screensType == ScreensEnum::CreateScreen || m_model->screensType == ScreensEnum::EditScreen;
}

QString FieldWritingTools::deviceLabel() const
{
    return m_services.fields.session.translate(QStringLiteral("addDeviceSpecs")).value_or(QStringLiteral("Add device specs"));
}

QString FieldWritingTools::attachmentTip() const
{
    return m_services.fields.session.translate(QStringLiteral("insertAttachment")).value_or(QStringLiteral("Insert Attachment"));
}

bool FieldWritingTools::attachmentOffered() const
{
    // Without a sheet service to open, the clip is not offered, even on these forms.
    if (keepsFilesWithForm())
        return bool(m_services.attachments.pick);
    // Other forms upload to their issue at once; a form of no issue has nowhere to put them.
    return m_model->screensType == ScreensEnum::TransitionFieldsScreens && m_services.attachments.upload
        && m_services.issueKey && !m_services.issueKey->isEmpty();
}

void FieldWritingTools::attach()
{
    // The pick runs among this object's counted tasks (ended when it goes); the handle
    // returned only tells a caller that waits when it is done.
    static_cast<void>(attachFiles());
}

QCoro::Task<> FieldWritingTools::attachFiles()
{
    if (!attachmentOffered())
        return OwnedTasks::finished();
    if (keepsFilesWithForm())
        return m_tasks.run(m_services.attachments.pick(), [this](const QList<PickedAttachment> &files) { addFiles(files); });
    // Called for each file once Jira holds it; the text may have gone by then.
    auto uploaded = [controller = m_controller](const PickedAttachment &file) {
        // The guarded pointer was copied into the callback, so it turns null when the editor is
        // destroyed during the upload.
        if (!controller)
            return;
        composer_inserts::insertUploadedFile(controller->editor(), file.file);
        controller->placeCaret(controller->selectionStart());
    };
    // The issue key can be read without a check here because attachmentOffered() has already
    // required it to be set and not empty.
    return m_tasks.run(m_services.attachments.upload(*m_services.issueKey, std::move(uploaded)), [] {});
}

// Reached only through the branch of attachFiles() where keepsFilesWithForm() matched the screen,
// which is why the optional screen type is read unchecked.
void FieldWritingTools::addFiles(const QList<PickedAttachment> &files)
{
    // The form's attachment field takes the files; it hears of the change even when the
    // sheet was left without any.
    const ScreensEnum screen = *m_model->screensType;
    FormHost &host = m_services.fields.host;
    const FieldModels models = host.formModels(screen);
    // The index is the field's position reported to the host, so null models are skipped but still
    // counted: in null, summary, attachment the field is 2.
    for (std::size_t index = 0; index < models.size(); ++index) {
        if (!models[index] || models[index]->fieldId != QLatin1String("attachment"))
            continue;
        if (const auto field = std::dynamic_pointer_cast<AttachmentFieldModel>(models[index])) {
            field->entries.append(files);
            host.fieldUpdated(screen, int(index), field);
            Q_EMIT formFieldChanged();
        }
        // Field ids are looked up once: the first match ends the search, even when it is of
        // another model type and took no files.
        break;
    }
    // The form field has its files by now, so a vanished editor loses only the insertions into the
    // text.
    if (!m_controller)
        return;
    for (const PickedAttachment &file : files)
        composer_inserts::insertFormFile(m_controller->editor(), file.file);
    m_controller->placeCaret(m_controller->selectionStart());
}

bool FieldWritingTools::deviceTicked() const
{
    // Read from the text itself, so deleting the device text by hand also unticks the box. With no
    // editor or no device service it counts as unticked.
    return m_controller && m_services.writing.deviceSpecs
        && composer_inserts::DeviceText::isTicked(m_controller->plainText(), m_services.writing.deviceSpecs());
}

void FieldWritingTools::setDeviceTicked(bool ticked)
{
    // Asking for the state the text already shows changes nothing, so a repeated tick does not
    // insert the text again.
    if (!m_controller || !m_services.writing.deviceSpecs || ticked == deviceTicked())
        return;
    if (ticked)
        m_device.tick(m_controller->editor(), m_services.writing.deviceSpecs());
    else
        m_device.untick(m_controller->editor(), m_services.writing.deviceSpecs());
    m_controller->placeCaret(m_controller->selectionStart());
    // The box's press may have taken the keyboard from the text: typing goes on there.
    m_controller->focusEditor();
}

void FieldWritingTools::followDevice()
{
    // Runs on every change of the document, but signals only when the answer flips, so ordinary
    // typing does not make QML read the box again.
    const bool ticked = deviceTicked();
    if (ticked == m_ticked)
        return;
    m_ticked = ticked;
    Q_EMIT deviceTickedChanged();
}

void FieldWritingTools::searchMention(const QString &word)
{
    const std::optional<QString> projectKey =
        m_services.sheetForm ? m_services.sheetForm->projectKey() : std::optional<QString>();
    // Mentions are searched within one project, so a form without a project key leaves the panel
    // as it was.
    if (!projectKey || projectKey->isEmpty() || !m_services.writing.mentionUsers)
        return;
    // The key and the word are copied into the callback, which runs after this function has
    // returned.
    m_mentionPause = m_services.clock.schedule(kMentionPauseMs, this, [this, key = *projectKey, word] {
        // The number is taken when the pause ends and the search starts. If search 1 is still
        // running when search 2 starts, the counter stands at 2, and the late answer carrying 1 is
        // dropped instead of covering the newer one.
        const quint64 number = ++m_searches;
        showMention(MentionResults::loading());
        m_tasks.run(m_services.writing.mentionUsers(key, word), [this, number](const Result<boost::json::value> &users) {
            if (number != m_searches)
                return;
            // A failure also replaces the loading state, so the panel does not stay waiting.
            showMention(users.isError() ? MentionResults::failed(users.error().message) : MentionResults::loaded(users.value()));
        });
    });
}

void FieldWritingTools::showMention(QVariantMap results)
{
    m_mentionResults = std::move(results);
    Q_EMIT mentionResultsChanged();
}
