#include "network/extensions/service_desk/request_fields_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(RequestFieldsEndpoints endpoint, const QString &baseUrl, const QString &projectId,
                              const QString &issueTypeId)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case RequestFieldsEndpoints::getRequestParticipants:
        return url.path(u"/rest/servicedesk/1/servicedesk/sd-user-search/participants")
            .query(u"projectId", projectId)
            .query(u"query", QString());
    case RequestFieldsEndpoints::getCustomerOrganizations:
        return url.path(u"/rest/servicedesk/1/organisations/project/").segment(projectId).path(u"/search")
            .query(u"query", QString());
    case RequestFieldsEndpoints::getRequestTypes:
        return url.path(u"/rest/servicedesk/1/servicedesk/request/create/").segment(projectId).path(u"/")
            .segment(issueTypeId).path(u"/request-types");
    }
    return url;
}
