/*
 * Reads the issue view from three places: the issue itself from the REST API, the field order from
 * the add-on's servlet, and attached forms from the forms gateway. The first two start from the
 * account's base URL, while form addresses start from the gateway given to the constructor and
 * need a cloud id. Each method sends at most one request and hands back a Result. The form calls
 * share formUrl, which decides the address from the optional form id and a tail.
 */
#include "network/extensions/issues/issue_details_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/rest_url.h"

#include <boost/json.hpp>

namespace {
QString formIdOf(const model::JiraAttachedForm &form)
{
    return form.id.value_or(QString());
}

// The exports ask for their file type twice, in this Accept header and in the tail of the path, so
// the two must be changed together.
TypedOptions accepting(const QString &type)
{
    TypedOptions options;
    options.extraHeaders.set(QStringLiteral("Accept"), type);
    return options;
}
} // namespace

// Ready-made query items joined by "&". They go into the URL through fixedQuery, so a caller's
// replacement must have the same form.
const QString IssueDetailsApiCalls::defaultExpand = QStringLiteral(
    "expand=renderedFields,names,schema,operations,changelog&fields=*all&updateHistory=true&properties=*all");

IssueDetailsApiCalls::IssueDetailsApiCalls(ApiService &api, QString servletPath, QString formsGateway)
    : m_api(api)
    , m_servletPath(std::move(servletPath))
    , m_formsGateway(std::move(formsGateway))
{
}

// Cloud id "c1", issue "10001", form "f2" and tail "/format/pdf" give the gateway address plus
// "/jira/forms/cloud/c1/issue/10001/form/f2/format/pdf". Without a form id the path stops at
// "/form", the list. A tail must bring its own leading slash.
QString IssueDetailsApiCalls::formUrl(const QString &cloudId, const QString &issueId,
                                      const std::optional<QString> &formId, QStringView tail) const
{
    RestUrl url(m_formsGateway);
    url.path(u"/jira/forms/cloud/").segment(cloudId).path(u"/issue/").segment(issueId).path(u"/form");
    if (formId)
        url.path(u"/").segment(*formId);
    return url.path(tail);
}

QCoro::Task<Result<model::IssuesDetailsResponse>> IssueDetailsApiCalls::getIssueDetails(QString issueKey,
                                                                                        QString expand)
{
    // The expansion is the caller's fixed text of query items.
    const QString target = RestUrl(m_api.currentBaseUrl()).path(u"/rest/api/2/issue/").segment(issueKey).fixedQuery(expand);
    return m_api.getRequest<model::IssuesDetailsResponse>(target, [](boost::json::value &&body) {
        return model::IssuesDetailsResponse::fromJson(std::move(body));
    });
}

QCoro::Task<Result<model::IssueDetailsSorting>> IssueDetailsApiCalls::getIssueSorting(QString issueKey)
{
    // Cloud is answered before any request is sent; the 505 is made here and is not a status from
    // the server.
    if (m_api.currentEnvironment() == EnvironmentType::cloud)
        co_return ErrorDataModel{505, QStringLiteral("no sorting api for cloud instances")};
    // "viewissuefields" is joined straight to the servlet path, so that path must end with a
    // slash.
    const QString target = RestUrl(m_api.currentBaseUrl()).path(m_servletPath).path(u"viewissuefields")
                               .query(u"issueKey", issueKey).fixedQuery(u"screenType=view");
    const AnswerReader<model::IssueDetailsSorting> reader = [](const boost::json::value &body) {
        return model::IssueDetailsSorting::fromJson(body);
    };
    // The servlet is asked by POST without a body, as the URL already carries the issue key and
    // the screen type.
    co_return co_await m_api.postRequest<model::IssueDetailsSorting>(target, reader);
}

QCoro::Task<Result<QList<model::JiraAttachedForm>>> IssueDetailsApiCalls::getIssueJiraAttacedForms(QString cloudId,
                                                                                                    QString issueId)
{
    // std::nullopt selects the form list, and the reader is for one form of it, not for the whole
    // answer.
    return m_api.getList<model::JiraAttachedForm>(
        formUrl(cloudId, issueId, std::nullopt),
        [](boost::json::value &&form) { return model::JiraAttachedForm::fromJson(form); });
}

QCoro::Task<Result<model::JiraAttachedFormDetails>> IssueDetailsApiCalls::getIssueJiraAttacedFormDetails(
    QString cloudId, model::JiraAttachedForm form, QString issueId)
{
    return m_api.getRequest<model::JiraAttachedFormDetails>(
        formUrl(cloudId, issueId, formIdOf(form)),
        [](boost::json::value &&body) { return model::JiraAttachedFormDetails::fromJson(body); });
}

QCoro::Task<Result<model::JiraAttachedFormAttachmentResponse>> IssueDetailsApiCalls::getIssueJiraAttacedFormAttachments(
    QString cloudId, model::JiraAttachedForm form, QString issueId)
{
    return m_api.getRequest<model::JiraAttachedFormAttachmentResponse>(
        formUrl(cloudId, issueId, formIdOf(form), u"/attachment"),
        [](boost::json::value &&body) { return model::JiraAttachedFormAttachmentResponse::fromJson(body); });
}

QCoro::Task<Result<Nothing>> IssueDetailsApiCalls::editJiraAttachedForm(boost::json::object body, QString cloudId,
                                                                        QString formId, QString issueId)
{
    // The parameters come as cloud, form, issue, while formUrl takes cloud, issue, form. They are
    // all texts, so a swapped pair would still compile.
    return m_api.putRequest<Nothing>(formUrl(cloudId, issueId, formId), &ignoreBody, boost::json::value(std::move(body)));
}

QCoro::Task<Result<QByteArray>> IssueDetailsApiCalls::getJiraAttachedFormAsXLSX(QString cloudId, QString formId,
                                                                                QString issueId)
{
    // The file request yields the document's bytes, so no JSON reader is passed.
    return m_api.getFileRequest(
        formUrl(cloudId, issueId, formId, u"/format/xlsx"),
        accepting(QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")));
}

QCoro::Task<Result<QByteArray>> IssueDetailsApiCalls::getJiraAttachedFormAsPDF(QString cloudId, QString formId,
                                                                               QString issueId)
{
    return m_api.getFileRequest(formUrl(cloudId, issueId, formId, u"/format/pdf"),
                                accepting(QStringLiteral("application/pdf")));
}
