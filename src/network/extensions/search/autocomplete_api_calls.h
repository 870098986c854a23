#pragma once

#include "model/advanced_search/fields_search_response.h"
#include "model/advanced_search/other_field_response.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class ApiService;

/// The JQL autocompletion data and the value suggestions of a JQL field. A
/// failure throws ApiException with the short common error text ("Error, Bad
/// request" and the like), or the answer's text for a transport failure.
class AutocompleteApiCalls
{
public:
    explicit AutocompleteApiCalls(ApiService &api);

    /// The visible field names, function names and reserved words.
    QCoro::Task<std::optional<model::advanced_search::FieldsSearchResponse>> getFilterSearch();
    /// The suggestions for the field.
    QCoro::Task<std::optional<model::advanced_search::OtherFieldResponse>> otherFieldResponse(QString fieldName);

private:
    /// The answer read as a T.
    template<typename T>
    QCoro::Task<std::optional<T>> object(QString url, QString className);

    ApiService &m_api;
};
