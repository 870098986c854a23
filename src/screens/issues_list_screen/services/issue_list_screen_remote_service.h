#pragma once

#include "model/issue_list.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <optional>

class ApiService;

/// One page of an issue search: which fields, how many, and where it starts
/// (a token on Cloud, an offset on Data Center).
struct IssueSearchPage
{
    /// Absent: the list's default fields. An empty list is sent as it is.
    std::optional<QStringList> fields{};
    qint64 maxResults = 20;
    std::optional<QString> nextPageToken{};
    qint64 startAt = 0;
};

/// The issue lists' two calls: a page of a JQL search and deleting an issue
/// with its subtasks. Neither throws; a failure is the ErrorDataModel.
class IssueListScreenRemoteService
{
public:
    /// The fields every list request asks for unless told otherwise.
    static const QStringList &defaultFields();

    explicit IssueListScreenRemoteService(ApiService &api);

    QCoro::Task<Result<model::IssueList>> getIssues(QString jql, IssueSearchPage page = {});
    QCoro::Task<Result<Nothing>> deleteIssue(QString issueKey);

    /// The search body, keys in the order Jira's documentation lists them.
    static boost::json::object searchBody(const QString &jql, const IssueSearchPage &page, bool cloud);

private:
    ApiService &m_api;
};
