#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>

class ApiService;
class AttachmentFieldModel;
class PendingChanges;

/// The requests an edit or a transition sends after Jira took its own.
namespace form_follow_ups {

/// Uploads the field's files one after the other, or with `failedOnly` those not up yet,
/// and marks each entry with its outcome: 200, else Jira's message (or its status when
/// it gave none). `changed` hears of every mark, so that the tiles can show it. True when
/// every file tried went up.
QCoro::Task<bool> upload(ApiService &api, QString issueKey, std::shared_ptr<AttachmentFieldModel> field,
                         bool failedOnly = false, std::function<void()> changed = {});

/// Sends the pending epic, sprint and request type; the names of those that failed.
QCoro::Task<QStringList> sendPending(ApiService &api, PendingChanges &pending, QString issueKey, QString issueId,
                                     QString caller);

} // namespace form_follow_ups
