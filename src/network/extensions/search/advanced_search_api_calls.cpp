/*
 * Fetches the lists for the advanced search. Each public method picks an endpoint and an element
 * type and hands both to the list template, which sends the request and reads the answer element
 * by element. They are plain functions that return the task of list, so errors surface when that
 * task is awaited.
 */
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

// Defined here and not in the header, so it can be instantiated just from this file. The URL is
// taken by value because the coroutine may outlive the caller's temporary.
template<typename T>
QCoro::Task<std::optional<QList<T>>> AdvancedSearchApiCalls::list(QString url)
{
    CallOptions<QList<T>> options;
    options.className = QStringLiteral("JiraRepositories");
    // The callback has to yield a list or throw; throwing keeps a failed request from looking like
    // an empty list.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> QList<T> {
        throw ApiException(QStringLiteral("Error ") + failure.text());
    };
    const SuccessCallback<QList<T>> onSuccess = [](const ApiResponse &response) {
        // The body must stay in a named variable, because items points into it until the loop
        // ends.
        const auto body = response.bodyValue();
        const auto *items = body.if_array();
        // if_array() gives null for any other JSON kind, so an object is rejected here, while an
        // empty array passes and yields an empty list.
        if (!items)
            throw std::runtime_error("the answer is not a JSON list");
        QList<T> read;
        read.reserve(qsizetype(items->size()));
        for (const auto &item : *items)
            read.append(T::fromJson(item));
        return read;
    };
    co_return co_await m_api.get<QList<T>>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchField>>>
AdvancedSearchApiCalls::getAdvancedSearchByOrder()
{
    return list<model::advanced_search::AdvancedSearchField>(url(m_api, AdvancedSearchEndpoints::getFields));
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchType>>>
AdvancedSearchApiCalls::getAdvancedSearchType()
{
    return list<model::advanced_search::AdvancedSearchType>(url(m_api, AdvancedSearchEndpoints::getIssueTypes));
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchStatus>>>
AdvancedSearchApiCalls::getAdvancedSearchStatus()
{
    return list<model::advanced_search::AdvancedSearchStatus>(url(m_api, AdvancedSearchEndpoints::getStatuses));
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchProject>>>
AdvancedSearchApiCalls::getAdvancedSearchProject()
{
    return list<model::advanced_search::AdvancedSearchProject>(url(m_api, AdvancedSearchEndpoints::getProjects));
}
