#include "network/extensions/search/advanced_search_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/search/search_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
QString url(const ApiService &api, AdvancedSearchEndpoints endpoint)
{
    return getStringPresentation(endpoint, api.currentBaseUrl());
}
} // namespace

AdvancedSearchApiCalls::AdvancedSearchApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<std::optional<boost::json::array>> AdvancedSearchApiCalls::list(QString url)
{
    CallOptions<boost::json::array> options;
    options.className = QStringLiteral("JiraRepositories");
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> boost::json::array {
        throw ApiException(QStringLiteral("Error ") + failure.text());
    };
    const SuccessCallback<boost::json::array> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        const auto *items = body.if_array();
        if (!items)
            throw std::runtime_error("the answer is not a JSON list");
        for (const auto &item : *items) {
            if (!item.is_object())
                throw std::runtime_error("the list holds a value that is not an object");
        }
        return *items;
    };
    co_return co_await m_api.get<boost::json::array>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::array>> AdvancedSearchApiCalls::getAdvancedSearchByOrder()
{
    return list(url(m_api, AdvancedSearchEndpoints::getFields));
}

QCoro::Task<std::optional<boost::json::array>> AdvancedSearchApiCalls::getAdvancedSearchType()
{
    return list(url(m_api, AdvancedSearchEndpoints::getIssueTypes));
}

QCoro::Task<std::optional<boost::json::array>> AdvancedSearchApiCalls::getAdvancedSearchStatus()
{
    return list(url(m_api, AdvancedSearchEndpoints::getStatuses));
}

QCoro::Task<std::optional<boost::json::array>> AdvancedSearchApiCalls::getAdvancedSearchProject()
{
    return list(url(m_api, AdvancedSearchEndpoints::getProjects));
}
