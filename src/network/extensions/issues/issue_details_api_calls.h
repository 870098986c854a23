#pragma once

#include "model/issue_details_sorting.h"
#include "model/issues_details_response.h"
#include "model/jira_form/jira_attached_form.h"
#include "model/jira_form/jira_attached_form_attachment_response.h"
#include "model/jira_form/jira_attached_form_details.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

class ApiService;

/// The issue view: the full issue, the add-on's field order (Data Center) and
/// the forms attached to Cloud issues, read through the Atlassian API gateway.
class IssueDetailsApiCalls
{
public:
    /// `servletPath` is the add-on servlet path of the brand ("/plugins/servlet/trelliq/"),
    /// `formsGateway` the address of the API gateway that serves Jira forms.
    IssueDetailsApiCalls(ApiService &api, QString servletPath, QString formsGateway);

    static const QString defaultExpand;

    QCoro::Task<Result<model::IssuesDetailsResponse>> getIssueDetails(QString issueKey, QString expand = defaultExpand);
    /// The add-on's order of the issue view's fields; Cloud has none (505).
    QCoro::Task<Result<model::IssueDetailsSorting>> getIssueSorting(QString issueKey);
    /// The forms of the issue.
    QCoro::Task<Result<QList<model::JiraAttachedForm>>> getIssueJiraAttacedForms(QString cloudId, QString issueId);
    QCoro::Task<Result<model::JiraAttachedFormDetails>> getIssueJiraAttacedFormDetails(QString cloudId,
                                                                                       model::JiraAttachedForm form,
                                                                                       QString issueId);
    QCoro::Task<Result<model::JiraAttachedFormAttachmentResponse>> getIssueJiraAttacedFormAttachments(
        QString cloudId, model::JiraAttachedForm form, QString issueId);
    QCoro::Task<Result<Nothing>> editJiraAttachedForm(boost::json::object body, QString cloudId, QString formId,
                                                      QString issueId);
    QCoro::Task<Result<QByteArray>> getJiraAttachedFormAsXLSX(QString cloudId, QString formId, QString issueId);
    QCoro::Task<Result<QByteArray>> getJiraAttachedFormAsPDF(QString cloudId, QString formId, QString issueId);

    /// The address of an issue's form resource ("" for the form list).
    QString formUrl(const QString &cloudId, const QString &issueId, const std::optional<QString> &formId,
                    QStringView tail = {}) const;

private:
    ApiService &m_api;
    QString m_servletPath;
    QString m_formsGateway;
};
