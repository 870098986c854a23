#pragma once

#include "local_data/records/user.h"
#include "model/jira_form/jira_attached_form_attachment_response.h"

#include <QCoroTask>
#include <QString>

#include <optional>

struct JiraFormServices;

namespace jira_forms {

/// The files of a form's answers, or none when they could not be read.
QCoro::Task<std::optional<model::JiraAttachedFormAttachmentResponse>> readFormFiles(JiraFormServices &services,
                                                                                  QString cloudId, QString formId,
                                                                                  QString issueKey);

/// Where a form file's picture is read: the account's site, by the file's attachment id.
QString attachmentUrl(const std::optional<User> &user, const model::JiraAttachedFormAttachment &file);

} // namespace jira_forms
