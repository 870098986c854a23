/*
 * Checks and sends the create form, then runs what follows a new issue: links, uploads, the recent
 * item and the closing message. onCreateIssue turns the kept fields into one body, and createIssue
 * posts it and runs the follow-ups in that order, since all of them need the key it stores in
 * m_createdIssueKey. Coroutines suspend at each network call or dialog, so createIssue and
 * uploadAttachments remember m_start and compare it afterwards, to leave a newer form alone. The
 * progress and failure flags are members that the screen reads while drawing, so a state is
 * emitted after they change.
 */
#include "screens/create_screen/bloc/create_screen_bloc.h"

#include "core/clock/clock.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "local_data/records/recently_viewed.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "platform/crash_reporter.h"
#include "screens/create_screen/bloc/create_body.h"
#include "screens/create_screen/bloc/create_choices.h"
#include "screens/create_screen/create_screen_services.h"
#include "screens/create_screen/create_screens.h"
#include "screens/pending_changes/form_follow_ups.h"

#include <boost/json.hpp>

namespace {

namespace json = boost::json;

const QString submitClass = QStringLiteral("CreateScreenBloc");

// "key" or else the request's "issueKey"; "id" or else "issueId".
QString answerEntry(const json::value &answer, const char *first, const char *second)
{
    // An answer that is not an object gives an empty text. With {"issueKey": "AB-7"} and no "key",
    // the second name is read and "AB-7" comes back.
    const auto *object = answer.if_object();
    if (!object)
        return {};
    const QString value = CreateChoices::textOf(object->if_contains(first));
    return value.isEmpty() ? CreateChoices::textOf(object->if_contains(second)) : value;
}

Toasts::Options longError()
{
    Toasts::Options options;
    options.kind = Toasts::Kind::Error;
    options.length = Toasts::Length::Long;
    return options;
}
} // namespace

// Builds the frame for the current mode, lets CreateBody::build merge the form fields into it, and
// either names the missing required fields or hands the body to createIssue.
QCoro::Task<> CreateScreenBloc::onCreateIssue()
{
    // One create at a time: a second tap while one runs makes no second issue.
    if (m_creating || !std::holds_alternative<CreateScreenLoaded>(state()))
        co_return;
    // Set before the first suspension, so a second create event finds it. It stays set until
    // createIssue has returned, which includes its follow-ups and closing dialog.
    m_creating = true;
    emitLoaded();
    m_showLinearProgress = true;
    // The flag alone reaches nobody; this second emission makes the screen draw the progress bar.
    emitLoadedCopy(std::nullopt, std::nullopt, std::nullopt);

    json::object frame;
    const ServerValue requestType = m_requestTypeField ? m_requestTypeField->getServerValue() : std::nullopt;
    // Request mode names the desk and the request type at the top level of the body, with null for
    // an id that was not chosen. The other mode puts project, type and parent under "fields".
    if (m_useRequestTypeFields) {
        const QString desk = CreateChoices::entryOf(requestType, "serviceDeskId");
        const QString type = CreateChoices::entryOf(requestType, "requestTypeId");
        frame["serviceDeskId"] = desk.isEmpty() ? json::value(nullptr) : json::value(desk.toStdString());
        frame["requestTypeId"] = type.isEmpty() ? json::value(nullptr) : json::value(type.toStdString());
    } else {
        json::object fields;
        // A sub-task takes the preselected project's key, not the one from the project selector.
        const QString key = m_isSubTask ? m_preselectedProjectKey.value_or(QString()) : projectKey();
        fields["project"] = json::object{{"key", key.toStdString()}};
        const ServerValue type = m_issueTypeField ? m_issueTypeField->getServerValue() : std::nullopt;
        fields["issuetype"] = json::object{{"id", type ? *type : json::value(nullptr)}};
        const QString requestTypeId = CreateChoices::entryOf(requestType, "requestTypeId");
        // A plain issue carries the request type only when the id of its field is known and a type
        // is chosen; otherwise the entry is left out rather than sent as null.
        if (m_requestTypeFieldId && !requestTypeId.isEmpty())
            fields[m_requestTypeFieldId->toStdString()] = requestTypeId.toStdString();
        if (m_isSubTask)
            fields["parent"] = json::object{{"key", m_parentIssueKey.value_or(QString()).toStdString()}};
        frame["fields"] = std::move(fields);
        frame["update"] = json::object();
    }

    QList<CreateBody::FormField> formFields;
    // Built in the order of m_fieldsSection without skipping any, because the indexes that come
    // back in built.missing and built.attachmentIndex are used on both lists.
    for (const FieldModelPtr &model : m_fieldsSection)
        formFields << CreateBody::FormField::of(*model);
    CreateBody::Built built = CreateBody::build(std::move(frame), formFields, m_useRequestTypeFields);

    // With a required field missing nothing is sent. The create guard and the progress flag are
    // released before the dialog is awaited, so neither hangs on how long it stays open.
    if (!built.missing.isEmpty()) {
        QStringList labels;
        for (int index : built.missing)
            labels << formFields[index].label;
        m_showLinearProgress = false;
        m_creating = false;
        emitLoadedCopy(std::nullopt, std::nullopt, std::nullopt);
        QString title = text(QStringLiteral("alert"), QStringLiteral("Alert"));
        QString message = CreateBody::requiredMessage(labels);
        DialogButtons buttons{QString(), QStringLiteral("ok")};
        co_await m_services.dialogs.alertDialog(title, message, buttons);
        m_showLinearProgress = false;
        emitLoaded();
        co_return;
    }
    co_await createIssue(std::move(built.body), built.attachmentIndex, m_useRequestTypeFields,
                         std::move(built.linkedIssues));
    m_creating = false;
}

// Returns early when the server rejects the body or gives no answer; onCreateIssue then clears the
// guard. Past that point the issue exists, and a failed link or upload is only reported.
QCoro::Task<> CreateScreenBloc::createIssue(json::object body, std::optional<int> attachmentField, bool isRequest,
                                            std::optional<json::value> linkedIssues)
{
    // Read now because m_attachments is reset further down, while the choice of closing message
    // still depends on it.
    const bool handedOver = m_attachments.has_value();
    m_uploadsFailed = false;
    const quint64 start = m_start;
    std::optional<json::value> answer;
    try {
        if (isRequest) {
            RequestTypesApiCalls requests(m_services.api);
            answer = co_await requests.createRequest(body);
        } else {
            CreateApiCalls create(m_services.api);
            answer = co_await create.createIssue(body);
        }
    } catch (const ApiException &error) {
        // Jira names the fields by id; the person knows them by their labels.
        QList<CreateBody::FormField> shown;
        for (const FieldModelPtr &model : m_fieldsSection)
            shown << CreateBody::FormField::of(*model);
        m_services.toasts.show(CreateBody::namedErrors(error.text(), shown), longError());
        m_showLinearProgress = false;
        recordError(error.text());
        // The fields are emitted as they were, so the person can correct the named ones and send
        // again.
        emitLoadedCopy(std::nullopt, std::nullopt, std::nullopt);
        co_return;
    }
    if (!answer) {
        m_showLinearProgress = false;
        emitLoadedCopy(std::nullopt, std::nullopt, std::nullopt);
        co_return;
    }
    // Stored before any follow-up: linking, uploading and the recent item all read the key from
    // the member.
    m_createdIssueKey = answerEntry(*answer, "key", "issueKey");
    m_createdIssueId = answerEntry(*answer, "id", "issueId");

    int failedLinks = 0;
    int links = 0;
    if (!isRequest && linkedIssues) {
        const auto *list = linkedIssues->is_object() ? linkedIssues->as_object().if_contains("issues") : nullptr;
        // Counted only for the note: one failure among three linked issues reads "1 of 3 links
        // failed".
        links = list && list->is_array() ? int(list->get_array().size()) : 0;
        failedLinks = co_await linkIssues(*linkedIssues);
    }
    // The uploads run whatever became of the links.
    if (attachmentField && start == m_start)
        co_await uploadAttachments(*attachmentField, false);
    m_showLinearProgress = false;
    // A newer start owns the screen by now, so nothing is popped, emitted or shown for this issue.
    if (start != m_start)
        co_return;
    if (handedOver) {
        m_attachments.reset();
        // Whoever handed the files over learns which of them the issue holds.
        m_services.navigator.pop(QVariantMap{{QStringLiteral("issueKey"), m_createdIssueKey},
                                             {QStringLiteral("attached"), uploadedFiles()}});
    } else {
        emitLoaded();
    }
    // Runs ahead of every closing branch below, so the recent item is stored whichever message
    // follows.
    co_await storeRecentItem();

    const QString created = text(QStringLiteral("issue"), QStringLiteral("issue")) + QLatin1Char(' ') + m_createdIssueKey
                            + QLatin1Char(' ') + text(QStringLiteral("issueCreatedSuccessfully"), QStringLiteral("issueCreatedSuccessfully"));
    const QString linksNote = failedLinks > 0 ? QStringLiteral("%1 of %2 links failed").arg(failedLinks).arg(links) : QString();
    // When uploads failed on a form that stays open, a toast replaces the success dialog, and the
    // field keeps just the failed files for retryUploads.
    if (m_uploadsFailed && !handedOver) {
        const int index = attachmentIndex();
        if (auto field = index >= 0 ? std::dynamic_pointer_cast<AttachmentFieldModel>(m_fieldsSection[std::size_t(index)]) : nullptr) {
            // The files that went up are on the issue; the failed ones stay to be tried again.
            field->entries.removeIf([](const PickedAttachment &entry) { return entry.isUploaded(); });
            emitLoadedCopy(m_fieldsSection, std::nullopt, std::nullopt);
        }
        QString message = created + QStringLiteral(", ")
                          + text(QStringLiteral("attachmentsErrorMessage"), QStringLiteral("attachmentsErrorMessage"));
        if (!linksNote.isEmpty())
            message += QStringLiteral("; ") + linksNote;
        m_services.toasts.show(message, longError());
        co_return;
    }
    // Requests skip the linking step, so there is no links note to add here.
    if (handedOver && isRequest) {
        QString message = created;
        if (m_uploadsFailed)
            message += QStringLiteral(", ") + text(QStringLiteral("attachmentsErrorMessage"), QStringLiteral("attachmentsErrorMessage"));
        m_services.toasts.show(message);
        co_return;
    }
    if (handedOver) {
        DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("openIssues")};
        Dialogs::Answer chosen = co_await m_services.dialogs.alertDialog(created, linksNote, buttons);
        if (chosen == Dialogs::Answer::Submitted)
            m_services.navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), m_createdIssueKey}});
        co_return;
    }
    co_await showSuccess(linksNote);
}

// Expects an object with an "issues" array and optional "id" and "inward". Returns how many links
// failed; a value without that array counts as none.
QCoro::Task<int> CreateScreenBloc::linkIssues(json::value linkedIssues)
{
    const auto *value = linkedIssues.if_object();
    const auto *issues = value ? value->if_contains("issues") : nullptr;
    if (!issues || !issues->is_array())
        co_return 0;
    json::object linkType;
    if (const auto *id = value->if_contains("id"))
        linkType["id"] = *id;
    const auto *inward = value->if_contains("inward");
    const bool isInward = inward && inward->is_bool() && inward->get_bool();
    // Always sent as a bool: a missing or non-bool "inward" becomes false.
    linkType["inward"] = isInward;
    IssueLinksApiCalls links(m_services.api);
    int failed = 0;
    // One after the other; a failed link is counted and the rest still go.
    for (const json::value &issue : issues->get_array()) {
        QString other = CreateChoices::textOf(&issue);
        QString created = m_createdIssueKey;
        QString name = submitClass;
        try {
            std::optional<QVariant> answer = co_await links.linkIssues(linkType, other, created, name);
            // No answer, or an answer that is plain text, counts as a failure just as an exception
            // does.
            if (!answer || answer->typeId() == QMetaType::QString)
                ++failed;
        } catch (const std::exception &error) {
            ++failed;
            recordError(QString::fromUtf8(error.what()));
        }
    }
    co_return failed;
}

QCoro::Task<> CreateScreenBloc::uploadAttachments(int fieldIndex, bool failedOnly)
{
    // attachmentIndex can give a negative index when the form has no attachment field, and
    // retryUploads passes it on unchecked.
    if (fieldIndex < 0 || std::size_t(fieldIndex) >= m_fieldsSection.size())
        co_return;
    auto field = std::dynamic_pointer_cast<AttachmentFieldModel>(m_fieldsSection[std::size_t(fieldIndex)]);
    // A retry tapped while files go up sends none twice.
    if (!field || field->uploading)
        co_return;
    const quint64 start = m_start;
    // Copied, so the upload keeps its target issue even if the member changes while files go up.
    const QString key = m_createdIssueKey;
    field->hasFailedUploads = false;
    // Each file's tile shows how its upload went, unless the form was left meanwhile.
    const std::function<void()> refresh = [this, start] {
        if (start == m_start)
            emitLoadedCopy(m_fieldsSection, std::nullopt, std::nullopt);
    };
    const bool uploaded = co_await form_follow_ups::upload(m_services.api, key, field, failedOnly, refresh);
    // The field records its own outcome even after the form was left; the bloc's flag and the
    // screen change only while the same start is current.
    field->hasFailedUploads = !uploaded;
    if (start != m_start)
        co_return;
    m_uploadsFailed = !uploaded;
    emitLoadedCopy(m_fieldsSection, std::nullopt, std::nullopt);
}

QCoro::Task<> CreateScreenBloc::retryUploads()
{
    // Without a created issue there is nothing to attach files to.
    if (m_createdIssueKey.isEmpty())
        co_return;
    co_await uploadAttachments(attachmentIndex(), true);
}

QCoro::Task<> CreateScreenBloc::storeRecentItem()
{
    QString summary;
    for (const FieldModelPtr &field : m_fieldsSection) {
        if (field->fieldId == QLatin1String("summary")) {
            const ServerValue value = field->getServerValue();
            summary = value ? CreateChoices::textOf(&*value) : QString();
        }
    }
    RecentlyViewed item;
    item.userID = m_services.currentUserId ? m_services.currentUserId() : std::nullopt;
    item.itemType = QStringLiteral("issue");
    item.itemKeys = m_createdIssueKey;
    item.itemName = CreateBody::recentItemName(summary);
    item.itemURL = m_services.api.currentBaseUrl() + QStringLiteral("/browse/") + m_createdIssueKey;
    item.currentClickTimesStamp = m_services.clock.nowMs();
    // Added at once without an icon, so the entry exists even if the icon request fails; it is
    // added again below once the icon is known.
    if (m_services.addRecentItem)
        m_services.addRecentItem(item);
    IssuesApiCalls issues(m_services.api);
    QString key = m_createdIssueKey;
    std::optional<QString> icon;
    try {
        icon = co_await issues.getIssueTypeIcon(key);
    } catch (const std::exception &error) {
        // A missing icon is recorded and must not stop the closing message.
        recordError(QString::fromUtf8(error.what()));
    }
    if (icon && m_services.addRecentItem) {
        item.itemIconURL = *icon;
        m_services.addRecentItem(item);
    }
}

QCoro::Task<> CreateScreenBloc::showSuccess(QString linksNote)
{
    const QString title = text(QStringLiteral("issue"), QStringLiteral("issue")) + QLatin1Char(' ') + m_createdIssueKey
                          + QLatin1Char(' ') + text(QStringLiteral("issueCreatedSuccessfully"), QStringLiteral("issueCreatedSuccessfully"));
    DialogButtons buttons{QStringLiteral("createAnotherOne"), QStringLiteral("openIssues")};
    Dialogs::Answer chosen = co_await m_services.dialogs.alertDialog(title, linksNote, buttons);
    if (chosen == Dialogs::Answer::Submitted) {
        // Copied before initCall, so opening the issue does not depend on what the reset leaves in
        // the member.
        const QString key = m_createdIssueKey;
        initCall();
        // The create page or dialog gives way to the issue: back from it leads where the person came from.
        const QString shown = m_services.navigator.currentName();
        // Pops only when a create screen is on top; otherwise some other screen would be closed.
        if (shown == create_screens::createScreen || shown == create_screens::createHome)
            m_services.navigator.pop();
        m_services.navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key}});
    } else if (chosen == Dialogs::Answer::Cancelled) {
        // Any answer other than these two leaves the form as it is.
        createAnother();
    }
}

// Empties summary, description and attachments and keeps the other values, so a similar issue can
// follow quickly.
void CreateScreenBloc::createAnother()
{
    for (const FieldModelPtr &field : m_fieldsSection) {
        if (field->fieldId == QLatin1String("summary") || field->fieldId == QLatin1String("description")) {
            field->clearValue();
        } else if (auto attachments = std::dynamic_pointer_cast<AttachmentFieldModel>(field)) {
            attachments->entries.clear();
            // Must be cleared too: uploadAttachments returns at once for a field still marked as
            // uploading.
            attachments->uploading = false;
            attachments->uploaded = false;
            attachments->hasFailedUploads = false;
        }
    }
    m_uploadsFailed = false;
    emitLoaded();
}
