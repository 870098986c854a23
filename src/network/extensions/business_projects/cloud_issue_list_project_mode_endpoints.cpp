/*
 * Maps each list-view endpoint to its path on the site; the caller puts the base URL in front.
 */
#include "network/extensions/business_projects/cloud_issue_list_project_mode_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(CloudIssueListProjectModeEndpoints endpoint, const std::optional<QString> &issueKey)
{
    // The empty base makes the result start at the path's slash: editAssignee with key ABC-7 gives
    // /rest/api/3/issue/ABC-7/assignee.
    RestUrl url{QString()};
    switch (endpoint) {
    case CloudIssueListProjectModeEndpoints::tenantInfo:
        return url.path(u"/_edge/tenant_info");
    case CloudIssueListProjectModeEndpoints::availableFields:
        return url.path(u"/rest/gira/1/").fixedQuery(u"operation=JiraBusinessAvailableFieldsListView");
    case CloudIssueListProjectModeEndpoints::initialFilterValues:
        return url.path(u"/rest/gira/1/").fixedQuery(u"operation=JWMInitialFilterFieldValues");
    // This case and editAssignee are the two that use the issue key, so their callers must pass
    // one.
    case CloudIssueListProjectModeEndpoints::editIssue:
        return url.path(u"/rest/api/3/issue/").segment(issueKey);
    case CloudIssueListProjectModeEndpoints::editAssignee:
        return url.path(u"/rest/api/3/issue/").segment(issueKey).path(u"/assignee");
    case CloudIssueListProjectModeEndpoints::createIssue:
        return url.path(u"/rest/api/3/issue");
    case CloudIssueListProjectModeEndpoints::listItems:
        return url.path(u"/rest/gira/1/").fixedQuery(u"operation=JWMListViewItems");
    }
    // Reached only by a value outside the enumerators, with no path added.
    return url;
}
