/*
 * Builds the addresses of the attachment and issue-link resources by appending fixed paths and the
 * caller's ids to the base URL.
 */
#include "network/extensions/attachments/attachments_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(AttachmentsEndpoints endpoint, const QString &baseUrl,
                              const AttachmentsEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case AttachmentsEndpoints::deleteAttachment:
        return url.path(u"/rest/api/2/attachment/").segment(v.id);
    case AttachmentsEndpoints::uploadAttachment:
        // With the key "ABC-1" this gives the base followed by
        // /rest/api/2/issue/ABC-1/attachments.
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).path(u"/attachments");
    // This resource is addressed under version 3 of the API, the other two under version 2.
    case AttachmentsEndpoints::formAttachmentContent:
        return url.path(u"/rest/api/3/attachment/content/").segment(v.id);
    }
    // Reached only for a value that is not one of the enumerators.
    return baseUrl;
}

QString getStringPresentation(IssueLinksEndpoints endpoint, const QString &baseUrl, const std::optional<QString> &id)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case IssueLinksEndpoints::getIssueLinkTypes:
        return url.path(u"/rest/api/2/issueLinkType");
    case IssueLinksEndpoints::addIssueLink:
        return url.path(u"/rest/api/2/issueLink");
    case IssueLinksEndpoints::deleteIssueLink:
        return url.path(u"/rest/api/2/issueLink/").segment(id);
    }
    return baseUrl;
}
