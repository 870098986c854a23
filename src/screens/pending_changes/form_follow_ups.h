#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>

class ApiService;
class AttachmentFieldModel;
class PendingChanges;

/// The requests an edit or a transition sends after Jira took its own.
namespace form_follow_ups {

/// Uploads the field's files one after the other and marks each entry with its
/// outcome; true when every file went up.
QCoro::Task<bool> upload(ApiService &api, QString issueKey, std::shared_ptr<AttachmentFieldModel> field);

/// Sends the pending epic, sprint and request type; the names of those that failed.
QCoro::Task<QStringList> sendPending(ApiService &api, PendingChanges &pending, QString issueKey, QString issueId,
                                     QString caller);

} // namespace form_follow_ups
