/*
 * Keeps the attachment list of one issue and changes it through server requests run in m_tasks.
 * The list enters and leaves as tile data, which is turned into model attachments on the way in
 * and back on the way out. A delete goes from remove() through a confirmation to
 * deleteAttachment(), with m_deleting blocking others meanwhile. Adding files goes through the
 * sheet and then reload(), which replaces the whole list.
 */
#include "core_widgets/attachments/attachments_screen.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/attachments/issue_attachment_rules.h"
#include "core_widgets/attachments/issue_attachment_tile.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"

#include <boost/json.hpp>

#include <QQmlEngine>

namespace {

// The coroutine exists to hold the calls object and the id in its frame until the server answers;
// as locals of deleteAttachment() they would be gone by then.
QCoro::Task<Result<Nothing>> deleteOnServer(ApiService &api, QString attachmentId)
{
    AttachmentsApiCalls calls(api);
    co_return co_await calls.deleteAttachment(attachmentId);
}

/// Every attachment of the issue, from each attachment field in the fields' order; none when
/// the issue could not be read.
QCoro::Task<std::optional<QList<model::Attachment>>> issueAttachments(ApiService &api, QString issueKey)
{
    IssueDetailsApiCalls calls(api, QString(), QString());
    const Result<model::IssuesDetailsResponse> issue = co_await calls.getIssueDetails(issueKey);
    // Having no value means the read failed, while an empty list means an issue without
    // attachments. reload() relies on the difference to keep the shown list after a failure.
    if (issue.isError())
        co_return std::nullopt;
    QList<model::Attachment> found;
    for (const model::InstanceField &field : issue.value().instanceFields) {
        // A field counts when its schema is an array of "attachment" items. A missing schema, type
        // or items entry simply does not match.
        const bool attachmentField = field.schema && field.schema->type.value_or(QString()) == u"array"
            && field.schema->items.value_or(QString()) == u"attachment";
        if (attachmentField)
            found << issue_attachment_rules::attachmentsOf(field.value);
    }
    co_return found;
}

// Reads the attachment back from the JSON text in the tile's "json" entry. Text that cannot be
// parsed, an absent entry included, gives an attachment without an id, which attachmentsOf() then
// leaves out.
model::Attachment attachmentOfTile(const QVariant &tile)
{
    boost::system::error_code error;
    const boost::json::value json =
        boost::json::parse(tile.toMap().value(QStringLiteral("json")).toString().toStdString(), error);
    if (error)
        return {};
    // The shared reader takes a list, so the single value is wrapped in an array of one.
    const QList<model::Attachment> read = issue_attachment_rules::attachmentsOf(boost::json::array{json});
    return read.isEmpty() ? model::Attachment{} : read.first();
}

} // namespace

AttachmentsScreenController::AttachmentsScreenController(QObject *parent)
    : QObject(parent)
{
}

AttachmentsScreenController::AttachmentsScreenController(ApiService &api, Dialogs &dialogs, Toasts &toasts,
                                                         SheetOpening openSheet, QObject *parent)
    : QObject(parent)
    , m_api(&api)
    , m_dialogs(&dialogs)
    , m_toasts(&toasts)
    , m_openSheet(std::move(openSheet))
{
}

void AttachmentsScreenController::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    // Services given to the constructor are kept, not looked up again.
    if (!engine || m_api)
        return;
    GetIt &scope = scopeOf(engine);
    if (!scope.isRegistered<ApiService>())
        return;
    m_api = scope.get<ApiService>().get();
    // A scope that has the ApiService is expected to have Dialogs and Toasts too. The sheet opener
    // is optional: without it m_openSheet stays empty and attach() does nothing.
    m_dialogs = scope.get<Dialogs>().get();
    m_toasts = scope.get<Toasts>().get();
    if (scope.isRegistered<AttachmentSheetOpener>())
        m_openSheet = [sheets = scope.get<AttachmentSheetOpener>()](QString issueKey) {
            return sheets->uploadToIssue(std::move(issueKey));
        };
}

QVariantMap AttachmentsScreenController::issueArguments(const QString &issueKey,
                                                        const QList<model::Attachment> &attachments, bool canDelete)
{
    QVariantList tiles;
    for (const model::Attachment &attachment : attachments)
        tiles << IssueAttachmentTile::tileData(attachment);
    return {{QStringLiteral("issueKey"), issueKey},
            {QStringLiteral("attachments"), tiles},
            {QStringLiteral("canDelete"), canDelete}};
}

QVariantMap AttachmentsScreenController::fieldArguments(QObject *fieldFiles)
{
    return {{QStringLiteral("fieldFiles"), QVariant::fromValue(fieldFiles)}};
}

QList<model::Attachment> AttachmentsScreenController::attachmentsOf(const QVariant &result)
{
    QList<model::Attachment> attachments;
    for (const QVariant &tile : result.toList()) {
        const model::Attachment attachment = attachmentOfTile(tile);
        if (attachment.id)
            attachments << attachment;
    }
    return attachments;
}

QVariantList AttachmentsScreenController::attachments() const
{
    QVariantList tiles;
    for (const model::Attachment &attachment : m_attachments)
        tiles << IssueAttachmentTile::tileData(attachment);
    return tiles;
}

void AttachmentsScreenController::setAttachments(const QVariantList &tiles)
{
    m_attachments = attachmentsOf(tiles);
    Q_EMIT attachmentsChanged();
}

void AttachmentsScreenController::remove(int index)
{
    // m_dialogs is set together with m_api on both construction paths, so passing this check also
    // covers the use of m_api in deleteAttachment().
    if (!m_dialogs || !m_canDelete || !deleteEnabled() || index < 0 || index >= m_attachments.size())
        return;
    // Copied, because the list can be reloaded while the confirmation is open and the index could
    // then mean another attachment.
    const model::Attachment attachment = m_attachments.at(index);
    m_tasks.run(m_dialogs->alertDialog(m_confirmTitle, m_confirmText,
                                       DialogButtons{QStringLiteral("cancel"), QStringLiteral("ok")}),
                [this, attachment](Dialogs::Answer answer) {
                    // Asked again because m_deleting rises only after a confirmation: another
                    // delete may have started while this dialog was open.
                    if (answer == Dialogs::Answer::Submitted && deleteEnabled())
                        deleteAttachment(attachment);
                });
}

void AttachmentsScreenController::deleteAttachment(const model::Attachment &attachment)
{
    // Counted before the request starts and taken back first thing in the answer, on success and
    // failure alike, so that a failed delete does not leave the buttons disabled.
    ++m_deleting;
    Q_EMIT changed();
    m_tasks.run(deleteOnServer(*m_api, attachment.id.value_or(QString())), [this, attachment](const Result<Nothing> &deleted) {
        --m_deleting;
        Q_EMIT changed();
        if (deleted.isError()) {
            m_toasts->show(deleted.error().message, Toasts::Kind::Error);
            return;
        }
        // Removed by value, not by index, since the list may have changed during the request; if
        // the attachment is already gone, nothing is removed.
        m_attachments.removeAll(attachment);
        Q_EMIT attachmentsChanged();
    });
}

void AttachmentsScreenController::attach()
{
    if (!m_openSheet)
        return;
    // The sheet answers false when no upload ran, and the issue is then not read again.
    m_tasks.run(m_openSheet(m_issueKey), [this](bool uploaded) {
        if (uploaded)
            reload();
    });
}

void AttachmentsScreenController::reload()
{
    if (!m_api)
        return;
    m_tasks.run(issueAttachments(*m_api, m_issueKey), [this](const std::optional<QList<model::Attachment>> &found) {
        if (!found)
            return;
        m_attachments = *found;
        Q_EMIT attachmentsChanged();
    });
}
