#pragma once

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// The JQL autocompletion data and the value suggestions of a JQL field. A
/// failure throws ApiException with the short common error text ("Error, Bad
/// request" and the like), or the answer's text for a transport failure.
class AutocompleteApiCalls
{
public:
    explicit AutocompleteApiCalls(ApiService &api);

    /// The visible field names, function names and reserved words (an object).
    QCoro::Task<std::optional<boost::json::value>> getFilterSearch();
    /// The suggestions for the field (an object with "results").
    QCoro::Task<std::optional<boost::json::value>> otherFieldResponse(QString fieldName);

private:
    QCoro::Task<std::optional<boost::json::value>> object(QString url, QString className);

    ApiService &m_api;
};
