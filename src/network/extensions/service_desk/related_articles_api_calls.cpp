#include "network/extensions/service_desk/related_articles_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/service_desk/related_articles_endpoints.h"

using namespace model;

RelatedArticlesApiCalls::RelatedArticlesApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<RelatedArticlesResponse>> RelatedArticlesApiCalls::getRelatedArticles(QString issueKey)
{
    return m_api.getRequest<RelatedArticlesResponse>(
        getStringPresentation(RelatedArticlesEndpoints::getRelatedArticles, m_api.currentBaseUrl(), issueKey),
        &RelatedArticlesResponse::fromJson);
}
