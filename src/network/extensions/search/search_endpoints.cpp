/*
 * Turns an endpoint member and its values into a full URL, with one overload per endpoint family.
 * Each overload starts a RestUrl from the base URL and appends parts in the order of the calls.
 * Values supplied by the caller go in through query or segment, while fixedQuery takes constant
 * text that is already in URL form.
 */
#include "network/extensions/search/search_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(AutocompleteEndpoints endpoint, const QString &baseUrl,
                              const std::optional<QString> &fieldName)
{
    RestUrl url(baseUrl);
    // Both endpoints share this path; the suggestions URL extends it to
    // /rest/api/2/jql/autocompletedata/suggestions.
    url.path(u"/rest/api/2/jql/autocompletedata");
    if (endpoint == AutocompleteEndpoints::getOtherFields)
        url.path(u"/suggestions").query(u"fieldName", fieldName).query(u"fieldValue", QString());
    return url;
}

QString getStringPresentation(AdvancedSearchEndpoints endpoint, const QString &baseUrl)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case AdvancedSearchEndpoints::getFields: return url.path(u"/rest/api/2/field");
    case AdvancedSearchEndpoints::getIssueTypes: return url.path(u"/rest/api/2/issuetype");
    case AdvancedSearchEndpoints::getStatuses: return url.path(u"/rest/api/2/status");
    case AdvancedSearchEndpoints::getProjects: return url.path(u"/rest/api/2/project");
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new member is not handled.
    return baseUrl;
}

// The enum has a single member, so the unnamed parameter only selects the overload.
QString getStringPresentation(FieldsEndpoints, const QString &baseUrl)
{
    return RestUrl(baseUrl).path(u"/rest/api/2/field");
}

QString getStringPresentation(IssuePickerEndpoints, const QString &baseUrl, EnvironmentType environment,
                              const QString &currentIssueKey, const QString &query)
{
    RestUrl url(baseUrl);
    url.path(u"/rest/api/2/issue/picker")
        .fixedQuery(u"currentProjectId=&showSubTaskParent=true&showSubTasks=true")
        .query(u"currentIssueKey", currentIssueKey);
    // The filter is percent-encoded by hand, with %21%3D for != and %22 for a quote, and an edit
    // has to keep that form. Other environments send no currentJQL at all.
    if (environment == EnvironmentType::cloud)
        url.fixedQuery(u"currentJQL=project%20IN%20projectsWhereUserHasPermission%28%22Link%20Issues%22%29"
                       u"%20AND%20%28resolution%20%3D%20Unresolved%20OR%20statusCategory%20%21%3D%20Done%29"
                       u"%20ORDER%20BY%20priority%20DESC,%20updated%20DESC");
    return url.query(u"query", query);
}

QString getStringPresentation(ElementConnectEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const ElementConnectEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case ElementConnectEndpoints::getInsight:
        // Workspace w1 and id 7 give /gateway/api/jsm/insight/workspace/w1/v1/object/7.
        if (environment == EnvironmentType::cloud)
            return url.path(u"/gateway/api/jsm/insight/workspace/").segment(v.workspaceId).path(u"/v1/object/")
                .segment(v.id);
        return url.path(u"/rest/insight/1.0/object/").segment(v.insightKey);
    case ElementConnectEndpoints::getInsightFieldsData:
        return url.path(u"/rest/graphql/1");
    case ElementConnectEndpoints::getOptions:
        return url.path(u"/rest/nfeed/3.0/nFeed/field/input/options");
    case ElementConnectEndpoints::getConfiguration:
        url.path(u"/rest/nfeed/3.0/nFeed/field/input/configuration").fixedQuery(u"viewType=EDIT");
        // The parameter is repeated for each id: a and b add fieldId=a and fieldId=b. An empty
        // list leaves only viewType=EDIT.
        for (const QString &fieldId : v.fieldIds)
            url.query(u"fieldId", fieldId);
        return url;
    }
    return baseUrl;
}
