#include "screens/pending_changes/form_follow_ups.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/sprints/epics_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/pending_changes/pending_changes.h"

#include <QTimeZone>

namespace form_follow_ups {

namespace json = boost::json;

QCoro::Task<bool> upload(ApiService &api, QString issueKey, std::shared_ptr<AttachmentFieldModel> field)
{
    AttachmentsApiCalls attachments(api);
    bool allUploaded = true;
    field->uploading = true;
    for (json::value &item : field->items) {
        json::object *entry = item.if_object();
        const json::value *path = entry ? entry->if_contains("path") : &item;
        const QString file = path ? ValueText::textOf(*path) : QString();
        const json::object body{{"data", file.toStdString()}};
        const Result<QString> sent = co_await attachments.uploadAttachments(body, issueKey);
        const bool ok = sent.hasValue() && (sent.value() == u"200" || sent.value() == u"201");
        allUploaded = allUploaded && ok;
        if (entry) {
            (*entry)["uploaded"] = true;
            (*entry)["result"] = ok ? json::value(200) : json::value(sent.hasValue() ? sent.value().toStdString() : "error");
        }
    }
    field->uploading = false;
    field->uploaded = true;
    co_return allUploaded;
}

QCoro::Task<QStringList> sendPending(ApiService &api, PendingChanges &pending, QString issueKey, QString issueId,
                                     QString caller)
{
    EpicsApiCalls epics(api);
    SprintsApiCalls sprints(api, QTimeZone::systemTimeZone());
    RequestTypesApiCalls requestTypes(api);
    const PendingChanges::Calls calls{epics, sprints, requestTypes, std::move(caller)};
    co_return co_await pending.send(calls, std::move(issueKey), std::move(issueId));
}

} // namespace form_follow_ups
