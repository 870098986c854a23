/*
 * Fetches the data behind the search's autocompletion: the filter fields and the suggestions for
 * one field. Both methods pass a URL and a class name to the object template, which sends the
 * request and reads a single JSON object into the wanted type.
 */
#include "network/extensions/search/autocomplete_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/search/search_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

AutocompleteApiCalls::AutocompleteApiCalls(ApiService &api)
    : m_api(api)
{
}

template<typename T>
QCoro::Task<std::optional<T>> AutocompleteApiCalls::object(QString url, QString className)
{
    CallOptions<T> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> T {
        // Transport failures are reported with their built text and the rest through the common
        // error. The lambda has no return statement, so it relies on throwCommonError never
        // returning.
        if (failure.kind == ApiFailure::Kind::Transport)
            ErrorCallbacks::throwBuiltText(failure);
        ErrorCallbacks::throwCommonError(failure);
    };
    const SuccessCallback<T> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        // Checked before fromJson, so that a list or a JSON null ends in this clear message and
        // not somewhere inside the parsing.
        if (!body.is_object())
            throw std::runtime_error("the autocompletion answer is not a JSON object");
        return T::fromJson(body);
    };
    co_return co_await m_api.get<T>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<model::advanced_search::FieldsSearchResponse>> AutocompleteApiCalls::getFilterSearch()
{
    using Data = model::advanced_search::FieldsSearchResponse;
    return object<Data>(getStringPresentation(AutocompleteEndpoints::getFilterSearch, m_api.currentBaseUrl()),
                        QStringLiteral("AdvanceSearchBloc"));
}

QCoro::Task<std::optional<model::advanced_search::OtherFieldResponse>> AutocompleteApiCalls::otherFieldResponse(
    QString fieldName)
{
    using Suggestions = model::advanced_search::OtherFieldResponse;
    // The field name goes into the URL, so each field asked for makes its own request here.
    return object<Suggestions>(
        getStringPresentation(AutocompleteEndpoints::getOtherFields, m_api.currentBaseUrl(), fieldName),
        QStringLiteral("NewOtherFieldBloc"));
}
