/*
 * Reads the files attached to a form's answers through the issue details API, and builds the
 * address a single file's content is loaded from.
 */
#include "screens/issue_details_screen/view/issue_fields/jira_form_calls.h"

#include "network/extensions/attachments/attachments_endpoints.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"

namespace jira_forms {

QCoro::Task<std::optional<model::JiraAttachedFormAttachmentResponse>> readFormFiles(JiraFormServices &services,
                                                                                  QString cloudId, QString formId,
                                                                                  QString issueKey)
{
    // The call takes a whole form, but just the id is filled in here.
    model::JiraAttachedForm form;
    form.id = formId;
    // Lives in the coroutine's frame across the await, as do the texts passed by value; the
    // services come by reference and must outlive the task.
    IssueDetailsApiCalls calls(services.api, QString(), services.formsGateway);
    const auto answer = co_await calls.getIssueJiraAttacedFormAttachments(cloudId, form, issueKey);
    // The error itself is dropped: callers can tell a failure from an answer, but not why it
    // failed.
    if (!answer.hasValue())
        co_return std::nullopt;
    co_return answer.value();
}

QString attachmentUrl(const std::optional<User> &user, const model::JiraAttachedFormAttachment &file)
{
    if (!user || !file.attachmentId)
        return {};
    // A base ending in "//" loses both slashes before it goes into the address.
    QString base = user->baseUrl.value_or(QString());
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return getStringPresentation(AttachmentsEndpoints::formAttachmentContent, base,
                                 {QString::number(*file.attachmentId), std::nullopt});
}

} // namespace jira_forms
