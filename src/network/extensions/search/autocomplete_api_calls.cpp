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

QCoro::Task<std::optional<boost::json::value>> AutocompleteApiCalls::object(QString url, QString className)
{
    CallOptions<boost::json::value> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> boost::json::value {
        if (failure.kind == ApiFailure::Kind::Transport)
            ErrorCallbacks::throwBuiltText(failure);
        ErrorCallbacks::throwCommonError(failure);
    };
    const SuccessCallback<boost::json::value> onSuccess = [](const ApiResponse &response) {
        auto body = response.bodyValue();
        if (!body.is_object())
            throw std::runtime_error("the autocompletion answer is not a JSON object");
        return body;
    };
    co_return co_await m_api.get<boost::json::value>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> AutocompleteApiCalls::getFilterSearch()
{
    return object(getStringPresentation(AutocompleteEndpoints::getFilterSearch, m_api.currentBaseUrl()),
                  QStringLiteral("AdvanceSearchBloc"));
}

QCoro::Task<std::optional<boost::json::value>> AutocompleteApiCalls::otherFieldResponse(QString fieldName)
{
    return object(getStringPresentation(AutocompleteEndpoints::getOtherFields, m_api.currentBaseUrl(), fieldName),
                  QStringLiteral("NewOtherFieldBloc"));
}
