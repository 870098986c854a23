/*
 * Sends the requests that follow an issue's main one, each as a coroutine with its own call
 * objects. upload reports through the shared field, its callback and a bool, link through a bool,
 * and sendPending through the names of what failed. The ApiService, and for sendPending the
 * PendingChanges, are held by reference and must outlive the task.
 */
#include "screens/pending_changes/form_follow_ups.h"

#include "core_widgets/fields/models/attachment_field_model.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/sprints/epics_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/pending_changes/pending_changes.h"

#include <QTimeZone>

#include <algorithm>

namespace form_follow_ups {

namespace json = boost::json;

QCoro::Task<bool> upload(ApiService &api, QString issueKey, std::shared_ptr<AttachmentFieldModel> field, bool failedOnly,
                         std::function<void()> changed)
{
    const auto tell = [&changed] {
        if (changed)
            changed();
    };
    AttachmentsApiCalls attachments(api);
    // Stays true when no file is tried, as with `failedOnly` and everything already up.
    bool allUploaded = true;
    field->uploading = true;
    // Taken up front: the person may add or remove files while these go up.
    const QList<PickedAttachment> files = field->entries;
    for (const PickedAttachment &file : files) {
        if (failedOnly && file.isUploaded())
            continue;
        // Looks the entry up again each time, since an iterator kept across the wait would dangle
        // once the list changes. When the entry was removed meanwhile its marks are skipped, but
        // its upload still counts in the result.
        const auto find = [&field, &file] {
            return std::find_if(field->entries.begin(), field->entries.end(), [&file](const PickedAttachment &entry) {
                return entry.key == file.key && entry.file == file.file;
            });
        };
        if (auto at = find(); at != field->entries.end()) {
            at->uploading = true;
            at->uploaded = false;
        }
        tell();
        const json::object body{{"data", file.file.toStdString()}};
        const Result<QString> sent = co_await attachments.uploadAttachments(body, issueKey);
        // An answer can arrive and still be a refusal: any text but "200" or "201" counts as
        // failed and becomes the entry's status below.
        const bool ok = sent.hasValue() && (sent.value() == u"200" || sent.value() == u"201");
        allUploaded = allUploaded && ok;
        if (auto at = find(); at != field->entries.end()) {
            at->uploading = false;
            // Set after a failure too: it marks the attempt as over, and uploadStatus tells how it
            // ended.
            at->uploaded = true;
            if (ok)
                at->uploadStatus = 200;
            else if (sent.hasValue())
                at->uploadStatus = sent.value();
            else
                at->uploadStatus = sent.error().message.isEmpty() ? QVariant(sent.error().statusCode) : QVariant(sent.error().message);
        }
        tell();
    }
    // These flags speak for the whole run, so `uploaded` is true even when a file failed; the
    // return value tells the difference.
    field->uploading = false;
    field->uploaded = true;
    tell();
    co_return allUploaded;
}

QCoro::Task<bool> link(ApiService &api, json::object linkType, QString otherIssueKey, QString issueKey, QString caller)
{
    IssueLinksApiCalls links(api);
    try {
        const std::optional<QVariant> answer =
            co_await links.linkIssues(std::move(linkType), std::move(otherIssueKey), std::move(issueKey), std::move(caller));
        // No answer, a text answer and an exception all end as false.
        co_return answer && answer->typeId() != QMetaType::QString;
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<QStringList> sendPending(ApiService &api, PendingChanges &pending, QString issueKey, QString issueId,
                                     QString caller)
{
    EpicsApiCalls epics(api);
    SprintsApiCalls sprints(api, QTimeZone::systemTimeZone());
    RequestTypesApiCalls requestTypes(api);
    // Holds references to the three call objects above. Awaiting send here, and not just handing
    // its task on, keeps them alive until the last request is done.
    const PendingChanges::Calls calls{epics, sprints, requestTypes, std::move(caller)};
    co_return co_await pending.send(calls, std::move(issueKey), std::move(issueId));
}

} // namespace form_follow_ups
