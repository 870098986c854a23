#pragma once

#include <QString>

/// The knowledge-base articles related to a request.
enum class RelatedArticlesEndpoints {
    getRelatedArticles,
};

QString getStringPresentation(RelatedArticlesEndpoints endpoint, const QString &baseUrl, const QString &issueKey);
