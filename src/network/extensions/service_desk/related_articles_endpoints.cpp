#include "network/extensions/service_desk/related_articles_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(RelatedArticlesEndpoints endpoint, const QString &baseUrl, const QString &issueKey)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case RelatedArticlesEndpoints::getRelatedArticles:
        return url.path(u"/rest/servicedesk/knowledgebase/latest/articles/").segment(issueKey);
    }
    return url;
}
