/*
 * Turns an endpoint and its values into a full address, for issue creation and for service-desk
 * request types. Each overload starts from the base URL and adds the parts its case needs; values
 * that the chosen case does not use are ignored, so callers fill in only the relevant ones.
 */
#include "network/extensions/create/create_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(CreateEndpoints endpoint, const QString &baseUrl, const CreateEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case CreateEndpoints::createIssue:
        return url.path(u"/rest/api/2/issue");
    case CreateEndpoints::getCreateIssueFieldsOrder:
        url.path(u"/secure/QuickCreateIssue!default.jspa").fixedQuery(u"decorator=none").query(u"pid", v.projectId)
            .query(u"issuetype", v.issueTypeId);
        // The parameter is left out altogether without a parent, rather than sent empty.
        if (v.parentIssueId)
            url.query(u"parentIssueId", v.parentIssueId);
        return url;
    case CreateEndpoints::getCreateMetaData:
        return url.path(u"/rest/api/2/issue/createmeta").query(u"projectKeys", v.projectKeys)
            .query(u"issuetypeIds", v.issueTypeId).fixedQuery(u"expand=projects.issuetypes.fields");
    case CreateEndpoints::getCreateMetaDataV9:
        url.path(u"/rest/api/2/issue/createmeta/").segment(v.project).path(u"/issuetypes/").segment(v.issueTypeId);
        // The first page is asked for without a start. For project "ABC", type "7" and start 50
        // the address ends in /createmeta/ABC/issuetypes/7?startAt=50.
        if (v.startAt)
            url.query(u"startAt", *v.startAt);
        return url;
    case CreateEndpoints::getProjectsTypesMetaData:
        return url.path(u"/rest/api/2/issue/createmeta").fixedQuery(u"expand=projects.issuetypes");
    case CreateEndpoints::getEditMeta:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).path(u"/editmeta");
    }
    // Each case returns, so only a value outside the enum gets here and gives the bare base URL.
    return baseUrl;
}

QString getStringPresentation(RequestTypesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const RequestTypesEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case RequestTypesEndpoints::getRequestTypes:
        // The only case that looks at the environment. Cloud lists the request types without
        // reference to an issue, so issueId plays no part there; elsewhere the list is the one for
        // editing that issue.
        if (environment == EnvironmentType::cloud)
            return url.path(u"/rest/servicedeskapi/requesttype");
        return url.path(u"/rest/servicedesk/1/servicedesk/request/edit/").segment(v.issueId).path(u"/request-types");
    case RequestTypesEndpoints::addRequestType:
        // Unlike the list address above, this one has no "edit" part.
        return url.path(u"/rest/servicedesk/1/servicedesk/request/").segment(v.issueId).path(u"/request-types");
    case RequestTypesEndpoints::getCloudRequestTypes:
        return url.path(u"/rest/servicedeskapi/requesttype");
    case RequestTypesEndpoints::getRequestTypeFields:
        return url.path(u"/rest/servicedeskapi/servicedesk/").segment(v.serviceDeskId).path(u"/requesttype/")
            .segment(v.requestTypeId).path(u"/field");
    case RequestTypesEndpoints::createRequestType:
        return url.path(u"/rest/servicedeskapi/request");
    case RequestTypesEndpoints::getServiceDeskRequestTypes:
        return url.path(u"/rest/servicedeskapi/servicedesk/").segment(v.serviceDeskId).path(u"/requesttype");
    }
    return baseUrl;
}
