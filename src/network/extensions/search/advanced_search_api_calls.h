#pragma once

#include "model/advanced_search/advanced_search_field.h"
#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

class ApiService;

/// The site's lists of fields, issue types, statuses and projects for the
/// advanced search. A failure throws ApiException with "Error " and its text.
class AdvancedSearchApiCalls
{
public:
    explicit AdvancedSearchApiCalls(ApiService &api);

    /// The fields offered for ordering.
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchField>>> getAdvancedSearchByOrder();
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchType>>> getAdvancedSearchType();
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchStatus>>> getAdvancedSearchStatus();
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchProject>>> getAdvancedSearchProject();

private:
    /// Each element of the answer's list read as a T.
    template<typename T>
    QCoro::Task<std::optional<QList<T>>> list(QString url);

    ApiService &m_api;
};
