#pragma once

#include "network/app_service/result.h"

#include "model/service_desk/related_articles_response.h"

#include <QCoroTask>

class ApiService;

/// The knowledge-base articles related to a service-desk request.
class RelatedArticlesApiCalls
{
public:
    explicit RelatedArticlesApiCalls(ApiService &api);

    QCoro::Task<Result<model::RelatedArticlesResponse>> getRelatedArticles(QString issueKey);

private:
    ApiService &m_api;
};
