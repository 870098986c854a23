/*
 * Builds the address of each comment request by adding path segments and query parts to the base
 * URL. The comment resources use the full issue key, while the role and canned-response lookups
 * belong to the project and so take the key through projectKeyOf first.
 */
#include "network/extensions/comments/comments_endpoints.h"

#include "network/extensions/rest_url.h"

QString projectKeyOf(const QString &issueKey)
{
    const auto dash = issueKey.indexOf(QLatin1Char('-'));
    // "ABC-12" gives "ABC"; a key without a dash comes back whole.
    return dash < 0 ? issueKey : issueKey.left(dash);
}

QString getStringPresentation(CommentsEndpoints endpoint, const QString &baseUrl, const QString &issueKey,
                              const CommentsEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case CommentsEndpoints::getComments:
        return url.path(u"/rest/api/2/issue/").segment(issueKey).path(u"/comment")
            .fixedQuery(u"expand=renderedBody,properties.sd.public.comment");
    case CommentsEndpoints::deleteComment:
    case CommentsEndpoints::editComment:
        return url.path(u"/rest/api/2/issue/").segment(issueKey).path(u"/comment/").segment(v.id);
    case CommentsEndpoints::getAllVisibility:
        return url.path(u"/rest/projectconfig/latest/roles/").segment(projectKeyOf(issueKey));
    case CommentsEndpoints::getCannedResponse:
        return url.path(u"/rest/servicedesk/canned-responses/1/search/").segment(projectKeyOf(issueKey))
            .query(u"query", v.query);
    case CommentsEndpoints::addComment:
        return url.path(u"/rest/api/2/issue/").segment(issueKey).path(u"/comment");
    }
    // Reached only by a value outside the enum, as each case returns.
    return baseUrl;
}
