#include "network/extensions/projects/status_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/projects/status_endpoints.h"

StatusApiCalls::StatusApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QList<model::IssueType>>> StatusApiCalls::getProjectIssueTypesAndStatuses(model::Project project)
{
    co_return co_await m_api.getList<model::IssueType>(
        getStringPresentation(StatusEndpoints::getProjectStatuses, currentBaseUrl(), currentEnvironment(), &project),
        &model::IssueType::fromJson);
}

QCoro::Task<std::variant<boost::json::value, ApiFailure>> StatusApiCalls::getStatusCategories()
{
    using Outcome = std::variant<boost::json::value, ApiFailure>;
    CallOptions<Outcome> options;
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return Outcome(failure); };
    const auto outcome = co_await m_api.get<Outcome>(
        getStringPresentation(StatusEndpoints::getStatusCategories, currentBaseUrl(), currentEnvironment()),
        [](const ApiResponse &response) { return Outcome(response.bodyValue()); }, std::move(options));
    co_return outcome.value_or(Outcome(ApiFailure::thrown(QStringLiteral("no answer"))));
}
