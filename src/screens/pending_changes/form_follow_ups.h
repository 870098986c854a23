#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>

#include <boost/json/object.hpp>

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

/// Links `issueKey` and `otherIssueKey` as `linkType` ("id", and "inward" true when the other issue
/// is the inward one) says. True only when Jira took the link: a refusal answers with Jira's message.
QCoro::Task<bool> link(ApiService &api, boost::json::object linkType, QString otherIssueKey, QString issueKey,
                       QString caller);

/// Sends the pending epic, sprint and request type; the names of those that failed.
QCoro::Task<QStringList> sendPending(ApiService &api, PendingChanges &pending, QString issueKey, QString issueId,
                                     QString caller);

} // namespace form_follow_ups
