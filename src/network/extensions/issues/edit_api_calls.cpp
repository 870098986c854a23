/*
 * Fetches the field order of an issue's edit screen with one GET and parses the answer's body into
 * the model. A failure goes to a callback that throws ApiException, so it is not reported as an
 * empty optional.
 */
#include "network/extensions/issues/edit_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/issues/issues_endpoints.h"

EditApiCalls::EditApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<std::optional<model::screen_order::ScreenFieldOrderResponse>> EditApiCalls::getEditIssueFieldsOrder(QString issueId,
                                                                                                 QString className)
{
    using Order = model::screen_order::ScreenFieldOrderResponse;
    CallOptions<Order> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<Order>();
    const SuccessCallback<Order> onSuccess = [](const ApiResponse &response) {
        return Order::fromJson(response.bodyValue());
    };
    const QString target = getStringPresentation(EditEndpoints::getEditIssueFieldsOrder, m_api.currentBaseUrl(), issueId);
    // Awaiting here, not returning the inner task, keeps target and onSuccess alive in this
    // coroutine's frame until the call is done.
    co_return co_await m_api.get<Order>(target, onSuccess, std::move(options));
}
