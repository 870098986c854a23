/*
 * Maps each user endpoint to its URL, choosing path, REST version and parameter names by whether
 * the site is Cloud or Data Center. The values come in as optionals, and a case reads just the
 * ones its resource takes. Pieces are added in the order of the calls, which matters where text is
 * appended to an open parameter.
 */
#include "network/extensions/users/users_endpoints.h"

#include "network/extensions/rest_url.h"

// Adjacent literals are joined without a separator, so every line but the last must end with a
// comma. Without the one after EDIT_ISSUES the list would hold the single key
// "EDIT_ISSUESSCHEDULE_ISSUES". The text goes into the URL as it stands, so it must hold no spaces
// or characters that need encoding. The header's extern declaration gives this constant external
// linkage; a namespace-scope const would otherwise be private to this source file.
const QStringView userPermissionKeys =
    u"ADMINISTER_PROJECTS,ADD_COMMENTS,EDIT_OWN_COMMENTS,EDIT_ALL_COMMENTS,CREATE_ISSUES,EDIT_ISSUES,"
    u"SCHEDULE_ISSUES,DELETE_ISSUES,CREATE_ATTACHMENTS,DELETE_OWN_ATTACHMENTS,DELETE_ALL_ATTACHMENTS,LINK_ISSUES,"
    u"MOVE_ISSUES,CREATE_DISCOVERY_INSIGHTS,MANAGE_DISCOVERY_INSIGHTS,MANAGE_DISCOVERY_DELIVERY,"
    u"MERGE_DISCOVERY_ISSUES,ARCHIVE_DISCOVERY_ISSUES,DISCOVERY_VOTE,MANAGE_DISCOVERY_IDEA_TEMPLATES,"
    u"PIN_DISCOVERY_ISSUE_VIEW_FIELDS,MANAGE_DISCOVERY_VIEWS,SHARE_DISCOVERY_VIEWS,PUBLISH_DISCOVERY_VIEWS,"
    u"CREATE_DISCOVERY_VIEW_COMMENTS,MANAGE_DISCOVERY_VIEW_COMMENTS,MANAGE_WATCHERS,VIEW_VOTERS_AND_WATCHERS,"
    u"MODIFY_REPORTER,BULK_CHANGE";

QString getStringPresentation(UsersEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const UsersEndpointValues &v)
{
    const bool cloud = environment == EnvironmentType::cloud;
    // The typed text has a different parameter name on each deployment; the cases that use this
    // name otherwise share one URL for both.
    const QStringView userParam = cloud ? u"query" : u"username";
    RestUrl url(baseUrl);
    switch (endpoint) {
    case UsersEndpoints::getUsers:
        // An absent value would be written as "null", so startAt is added only when it is set.
        if (cloud)
            return v.startAt ? url.path(u"/rest/api/3/users/search").query(u"startAt", v.startAt)
                             : url.path(u"/rest/api/3/users/search");
        return url.path(u"/rest/api/1.0/users/picker").fixedQuery(u"showAvatar=true&query=''");
    case UsersEndpoints::mentionUser:
        // Data Center has none of Cloud's internal resources: its own search of the users who
        // may see the issue takes the typed text as "username".
        if (!cloud)
            return url.path(u"/rest/api/2/user/viewissue/search")
                .query(u"issueKey", v.issueKey)
                .fixedQuery(u"maxResults=6")
                .query(u"username", v.query);
        return url.path(u"/rest/internal/2/user/mention/search")
            .query(u"issueKey", v.issueKey)
            .fixedQuery(u"maxResults=6")
            .query(u"query", v.query);
    case UsersEndpoints::mentionUserInCreate:
        return url.path(u"/rest/api/2/user/viewissue/search")
            .query(u"projectKey", v.projectKey)
            .query(userParam, v.query);
    case UsersEndpoints::getUser:
        return url.path(u"/rest/api/2/myself");
    case UsersEndpoints::searchUsers: {
        // An empty search is sent as two apostrophes, which Jira reads as "everyone".
        const QString query = v.query.value_or(QString()).isEmpty() ? QStringLiteral("''") : *v.query;
        return url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/user/search")
            .query(userParam, query)
            .query(u"startAt", v.startAt)
            .query(u"maxResults", v.maxResults);
    }
    case UsersEndpoints::getUserPermission:
        // The keys are added with path because it appends text as it stands, directly behind
        // "permissions=". The two calls have to stay together and last, or other text would end up
        // inside the key list.
        return url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/mypermissions")
            .query(u"projectId", v.projectId)
            .fixedQuery(u"permissions=")
            .path(userPermissionKeys);
    case UsersEndpoints::getCloudUser:
        return url.path(u"/rest/api/2/user").query(u"accountId", v.accountId);
    case UsersEndpoints::getAssignees:
        // Cloud is asked by issue key alone; the query and project key are used just for Data
        // Center.
        if (cloud)
            return url.path(u"/rest/api/3/user/assignable/search").query(u"issueKey", v.issueKey);
        return url.path(u"/rest/api/latest/user/assignable/search")
            .query(u"username", v.query)
            .query(u"projectKeys", v.projectKey)
            .query(u"issueKey", v.issueKey)
            .fixedQuery(u"maxResults=100");
    case UsersEndpoints::setIssueAssignee:
        return url.path(u"/rest/api/").path(restApiVersion(environment)).path(u"/issue/").segment(v.issueKey)
            .path(u"/assignee");
    case UsersEndpoints::getGroupPicker:
        // "query" has to stay the last parameter and empty, because the typed text is appended to
        // the finished URL.
        return url.path(u"/rest/api/2/groupuserpicker")
            .query(u"fieldId", v.fieldId)
            .query(u"projectId", v.projectId)
            .query(u"issueTypeId", v.issueTypeId)
            .query(u"query", QString());
    }
    // Reached only for a value outside the enumerators, as each of them returns above. Leaving out
    // a default label lets compilers warn when a new enumerator has no case.
    return baseUrl;
}
