#pragma once

#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include "model/issue_type.h"
#include "model/list_view/cloud_tenant_info.h"
#include "model/list_view/filter_data.h"
#include "model/list_view/filter_issue_type.h"
#include "model/list_view/jira_available_fields_response.h"
#include "model/list_view/jira_issue_list.h"
#include "model/project.h"

#include <QCoroTask>
#include <QStringList>

#include <boost/json/value.hpp>

#include <functional>
#include <optional>

class ApiService;

/// The list view of Cloud business projects: the site's cloud id, the rows, the fields and filter
/// values from the site's GraphQL gateway, and the inline changes made from the list. A gateway
/// answer that reports errors is an error, never an empty list.
class CloudIssueListProjectModeApiCalls
{
public:
    /// The rows one gateway request asks for; further pages follow the answer's cursor.
    static constexpr int kRowsPerPage = 25;

    explicit CloudIssueListProjectModeApiCalls(ApiService &api);

    QCoro::Task<Result<model::CloudTenantInfo>> getCloudId();
    /// Told each page of rows as it comes; answers whether to ask for the next one.
    using PageSink = std::function<bool(const model::JiraIssueList &page)>;

    /// Every row of the project (or of the JQL when given), page after page, with the given columns
    /// plus "rank" and "issuekey". With a sink each page is handed over as it comes, and the rows
    /// are read until the sink declines the next page.
    QCoro::Task<Result<model::JiraIssueList>> getCloudIssueList(QString cloudId, QStringList fieldIds,
                                                                std::optional<QString> jql, model::Project project,
                                                                PageSink onPage = {});
    QCoro::Task<Result<model::JiraAvailableFieldsResponse>> getAvailableFields(model::Project project);
    QCoro::Task<Result<model::FilterData>> getCloudProjectListFilters(QString cloudId, model::Project project);
    /// Quick create; the issue type is named by `issueType` when given, else by `issuetype`'s term.
    QCoro::Task<Result<Nothing>> createIssue(model::Project project, QString summary,
                                             std::optional<model::IssueType> issueType,
                                             std::optional<model::FilterIssueType> issuetype);
    /// No account id unassigns the issue (Jira's {"accountId": null}).
    QCoro::Task<Result<Nothing>> editCloudIssueAssignee(std::optional<QString> accountId, QString issueKey);
    /// Sets one field from the list; labels replace the whole set, a priority is named by its name.
    QCoro::Task<Result<Nothing>> editCloudIssue(QString fieldId, QString issueKey, boost::json::value value);

    /// The column ids in their order, then "rank" and "issuekey", each id once.
    static QStringList listFieldIds(const QStringList &columns);
    /// The project's top-level items of standard types in rank order.
    static QString defaultListJql(const QString &projectKey);
    /// The body of one page of rows; no cursor for the first page.
    static boost::json::value listItemsBody(const QString &cloudId, const QString &jql, const QStringList &fieldIds,
                                            const std::optional<QString> &after);
    static boost::json::value editBody(const QString &fieldId, const boost::json::value &value);

private:
    ApiService &m_api;
};
