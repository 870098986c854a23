/*
 * Builds and sends the search for a page of issues and the request that deletes one. The current
 * environment of the ApiService decides both the endpoint and how searchBody writes the start of
 * the page. Results and failures reach the caller as the Result that the ApiService hands back.
 * Only a reference to that service is held, so it has to outlive this object.
 */
#include "screens/issues_list_screen/services/issue_list_screen_remote_service.h"

#include "network/app_service/api_service.h"
#include "network/extensions/issues/issues_endpoints.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

namespace {
Q_LOGGING_CATEGORY(lcIssueListSearch, "trelliq.issues.list")

boost::json::array searchFieldList(const QStringList &fields)
{
    boost::json::array list;
    list.reserve(size_t(fields.size()));
    for (const QString &field : fields)
        list.push_back(JsonBody::string(field));
    return list;
}
} // namespace

const QStringList &IssueListScreenRemoteService::defaultFields()
{
    // Built once on first use, so the returned reference stays valid for later calls.
    static const QStringList fields{
        QStringLiteral("reporter"), QStringLiteral("attachment"), QStringLiteral("id"),       QStringLiteral("key"),
        QStringLiteral("duedate"),  QStringLiteral("summary"),    QStringLiteral("assignee"), QStringLiteral("status"),
        QStringLiteral("created"),  QStringLiteral("comment"),    QStringLiteral("issuetype"), QStringLiteral("priority"),
        QStringLiteral("watches"),  QStringLiteral("resolution"), QStringLiteral("votes"),    QStringLiteral("project"),
    };
    return fields;
}

IssueListScreenRemoteService::IssueListScreenRemoteService(ApiService &api)
    : m_api(api)
{
}

boost::json::object IssueListScreenRemoteService::searchBody(const QString &jql, const IssueSearchPage &page, bool cloud)
{
    boost::json::object body;
    body["jql"] = JsonBody::string(jql);
    body["maxResults"] = page.maxResults;
    // An absent list becomes the sixteen defaults, while a present but empty one is sent as [].
    body["fields"] = searchFieldList(page.fields.value_or(defaultFields()));
    if (cloud) {
        body["fieldsByKeys"] = false;
        // A first page has no token, and the key is then left out rather than sent empty. The
        // default page gives maxResults 20 with no token on Cloud, and maxResults 20 with startAt
        // 0 otherwise.
        if (page.nextPageToken)
            body["nextPageToken"] = JsonBody::string(*page.nextPageToken);
    } else {
        body["startAt"] = page.startAt;
    }
    return body;
}

// The arguments are taken by value because the coroutine outlives the call expression: references
// to the caller's temporaries could dangle once it suspends.
QCoro::Task<Result<model::IssueList>> IssueListScreenRemoteService::getIssues(QString jql, IssueSearchPage page)
{
    qCDebug(lcIssueListSearch).noquote() << "jql :" << jql;
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    TypedOptions options;
    options.bodyData = boost::json::value(searchBody(jql, page, cloud));
    const QString target = getStringPresentation(IssuesEndpoints::getIssuesUsingJQL, m_api.currentBaseUrl(),
                                                 m_api.currentEnvironment());
    auto result = co_await m_api.postRequest<model::IssueList>(
        target, [](boost::json::value &&body) { return model::IssueList::fromJson(std::move(body)); },
        std::move(options));
    // This only adds a log line for status 500; the result goes back unchanged whatever the
    // status.
    if (result.isError() && result.error().statusCode == 500)
        qCDebug(lcIssueListSearch).noquote() << "e in api call :" << result.error().message;
    co_return result;
}

QCoro::Task<Result<Nothing>> IssueListScreenRemoteService::deleteIssue(QString issueKey)
{
    // This is no coroutine itself: the endpoint text is made from these local values before the
    // request's task is returned.
    IssuesEndpointValues values;
    values.issueKey = std::move(issueKey);
    return m_api.deleteRequest<Nothing>(getStringPresentation(IssuesEndpoints::deleteIssue, m_api.currentBaseUrl(),
                                                              m_api.currentEnvironment(), values),
                                        &ignoreBody);
}
