/*
 * Asks the site for a project's issue types with their statuses, and for the status categories,
 * through the shared ApiService. The first call leaves success and failure to getList, while the
 * second folds both into one variant.
 */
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
        getStringPresentation(StatusEndpoints::getProjectStatuses, m_api.currentBaseUrl(), m_api.currentEnvironment(), &project),
        &model::IssueType::fromJson);
}

QCoro::Task<std::variant<boost::json::value, ApiFailure>> StatusApiCalls::getStatusCategories()
{
    using Outcome = std::variant<boost::json::value, ApiFailure>;
    CallOptions<Outcome> options;
    // Returning the failure as a value, instead of throwing, makes it an ordinary outcome that the
    // caller finds in the variant.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return Outcome(failure); };
    const SuccessCallback<Outcome> onSuccess = [](const ApiResponse &response) { return Outcome(response.bodyValue()); };
    const QString url =
        getStringPresentation(StatusEndpoints::getStatusCategories, m_api.currentBaseUrl(), m_api.currentEnvironment());
    const auto outcome = co_await m_api.get<Outcome>(url, onSuccess, std::move(options));
    // The awaited result is an optional; when it is empty, a made-up failure stands in, so the
    // caller gets one of the two alternatives.
    co_return outcome.value_or(Outcome(ApiFailure::thrown(QStringLiteral("no answer"))));
}
