/*
 * Asks the issue picker for issues matching a query and reads the whole answer as one IssuePicker;
 * the environment is passed along because the endpoint adds its JQL filter on Cloud only.
 */
#include "network/extensions/search/issue_picker_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/search/search_endpoints.h"

IssuePickerApiCalls::IssuePickerApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<model::IssuePicker>> IssuePickerApiCalls::getIssuePicker(QString currentIssueKey, QString query)
{
    return m_api.getRequest<model::IssuePicker>(
        getStringPresentation(IssuePickerEndpoints::getIssuePicker, m_api.currentBaseUrl(), m_api.currentEnvironment(),
                              currentIssueKey, query),
        [](boost::json::value &&body) { return model::IssuePicker::fromJson(body); });
}
