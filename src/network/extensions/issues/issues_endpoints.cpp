/*
 * Builds the addresses of the issue calls. Each endpoint enum has its own overload, so the enum's
 * type picks the function, and its value or the environment picks the path, REST version and
 * query. Nothing is sent here: the API call classes pass in the current base URL and hand the
 * result to ApiService. Issue keys and user input go through segment() and query(), while
 * fixedQuery() gets text that is already in URL form.
 */
#include "network/extensions/issues/issues_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(IssuesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const IssuesEndpointValues &v)
{
    const bool cloud = environment == EnvironmentType::cloud;
    RestUrl url(baseUrl);
    switch (endpoint) {
    case IssuesEndpoints::getIssuesUsingJQL:
        return url.path(cloud ? u"/rest/api/3/search/jql" : u"/rest/api/2/search");
    case IssuesEndpoints::getIssueHistory:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).fixedQuery(u"expand=changelog&updateHistory=true");
    // Jira refuses to delete an issue that has subtasks unless this flag is set; with it, the
    // subtasks are deleted too.
    case IssuesEndpoints::deleteIssue:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).fixedQuery(u"deleteSubtasks=true");
    // Reading and editing share one address; the HTTP method tells them apart.
    case IssuesEndpoints::getIssueId:
    case IssuesEndpoints::updateIssue:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey);
    case IssuesEndpoints::getInternalIssues:
        return url.path(u"/rest/tempo-rest/2.0/issues/picker/internal").fixedQuery(u"issueType=internal&actionType=logTime");
    // Gives the version 3 resource whatever environment was passed in.
    case IssuesEndpoints::getCloudInitialIssues:
        return url.path(u"/rest/api/3/search/jql");
    case IssuesEndpoints::getIssuePickerSearch:
        // The JQL is already percent-encoded: %20 is a space and %22 a quote, so it starts with
        // project in projectsWhereUserHasPermission("Work on issues"). Only the typed text goes
        // through query().
        if (cloud)
            return url.path(u"/rest/api/3/issue/picker")
                .fixedQuery(u"currentJQL=project%20in%20projectsWhereUserHasPermission(%22Work%20on%20issues%22)"
                            u"%20order%20by%20lastViewed%20DESC&showSubTasks=true&showSubTaskParent=true")
                .query(u"query", v.query);
        return url.path(u"/rest/api/2/issue/picker")
            .fixedQuery(u"currentJQL=project%20in%20projectsWhereUserHasPermission%28%22Work%20on%20issues%22%29")
            .query(u"query", v.query)
            .fixedQuery(u"showSubTaskParent=true&showSubTasks=true");
    case IssuesEndpoints::getIssueTypeIcon:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).fixedQuery(u"fields=issuetype");
    }
    // Each enumerator returns above, so only a value outside the enum gets here, and it yields the
    // bare base URL.
    return baseUrl;
}

QString getStringPresentation(VotesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &issueKey)
{
    const QString version = endpoint == VotesEndpoints::getVoters ? restApiVersion(environment) : QStringLiteral("2");
    return RestUrl(baseUrl).path(u"/rest/api/").path(version).path(u"/issue/").segment(issueKey).path(u"/votes");
}

QString getStringPresentation(WatchesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &issueKey, const std::optional<QString> &accountId)
{
    // The builder changes in place, so a removal can append its user parameter to the path built
    // here. For the other two endpoints accountId is ignored.
    RestUrl url(baseUrl);
    url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/issue/").segment(issueKey).path(u"/watchers");
    if (endpoint == WatchesEndpoints::removeWatcher)
        url.query(environment == EnvironmentType::cloud ? u"accountId" : u"username", accountId);
    return url;
}

QString getStringPresentation(RemoteLinksEndpoints, const QString &baseUrl, const QString &issueKey)
{
    return RestUrl(baseUrl).path(u"/rest/api/2/issue/").segment(issueKey).path(u"/remotelink");
}

QString getStringPresentation(VLinksEndpoints, const QString &baseUrl, const QString &configId)
{
    return RestUrl(baseUrl).path(u"/rest/vene/1.0/vLinks/availableIssues/").segment(configId);
}

QString getStringPresentation(EditEndpoints, const QString &baseUrl, const QString &issueId)
{
    return RestUrl(baseUrl).path(u"/secure/QuickEditIssue!default.jspa").query(u"issueId", issueId)
        .fixedQuery(u"decorator=none");
}
