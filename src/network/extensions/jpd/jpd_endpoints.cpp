#include "network/extensions/jpd/jpd_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStrinRepresentation(JpdEndpoints endpoint, const QString &siteUrl, const std::optional<QString> &issueKey,
                               const std::optional<QString> &projectId)
{
    RestUrl url(siteUrl);
    switch (endpoint) {
    case JpdEndpoints::createView:
    case JpdEndpoints::createViewSet:
    case JpdEndpoints::updateView:
    case JpdEndpoints::updateViewSet:
    case JpdEndpoints::deleteView:
    case JpdEndpoints::deleteViewSet:
    case JpdEndpoints::getPolarisProjectConfiguration:
    case JpdEndpoints::getPolarisPlays:
    case JpdEndpoints::getInsightData:
    case JpdEndpoints::getIssueInsights:
    case JpdEndpoints::archiveIdea:
    case JpdEndpoints::unArchiveIdea:
        return url.path(u"/gateway/api/graphql");
    case JpdEndpoints::getIssues:
        return url.path(u"/rest/polaris/issues/search");
    case JpdEndpoints::getIssueDetails:
        return url.path(u"/rest/polaris/issues/get");
    case JpdEndpoints::getDeliveryData:
        return url.path(u"/rest/polaris/delivery-data/data");
    case JpdEndpoints::getProjectFields:
        return url.path(u"/rest/polaris/v2/projects/").segment(projectId).path(u"/fields");
    case JpdEndpoints::getTenantInfo:
        return url.path(u"/_edge/tenant_info");
    case JpdEndpoints::getJPDIssueDetails:
        return url.path(u"/rest/api/2/issue/")
            .segment(issueKey)
            .fixedQuery(u"expand=renderedFields,names,schema,operations,changelog&fields=*all&updateHistory=true"
                        u"&properties=*all");
    case JpdEndpoints::getIssue:
        return url.path(u"/rest/api/3/issue/").segment(issueKey);
    case JpdEndpoints::getIssueHistory:
        return url.path(u"/rest/gira/1/");
    case JpdEndpoints::rankIssue:
        return url.path(u"/rest/agile/1.0/issue/rank");
    case JpdEndpoints::createIdea:
        return url.path(u"/rest/api/3/issue");
    }
    return url;
}
