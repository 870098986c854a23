#pragma once

#include <QCoroTask>

#include <boost/json/array.hpp>

#include <optional>

class ApiService;

/// The site's lists of fields, issue types, statuses and projects for the
/// advanced search. A failure throws ApiException with "Error " and its text.
class AdvancedSearchApiCalls
{
public:
    explicit AdvancedSearchApiCalls(ApiService &api);

    /// The fields offered for ordering.
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchByOrder();
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchType();
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchStatus();
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchProject();

private:
    QCoro::Task<std::optional<boost::json::array>> list(QString url);

    ApiService &m_api;
};
