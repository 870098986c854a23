#include "screens/customer_request_screen/customer_request_bloc.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"

CustomerRequestBloc::CustomerRequestBloc(ApiService &api)
    : Bloc(CustomerRequestInitial{})
    , m_api(api)
    , m_requestTypes(api)
{
}

QCoro::Task<> CustomerRequestBloc::onEvent(CustomerRequestEvent event)
{
    co_await load(std::get<LoadCustomerRequestTypes>(std::move(event)));
}

QCoro::Task<> CustomerRequestBloc::load(LoadCustomerRequestTypes event)
{
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    // Cloud offers the types of the issue's own service desk; Data Center those of an issue
    // with a numeric id. Without either there is nothing to ask for.
    if (cloud ? event.serviceDeskId.value_or(QString()).isEmpty() : event.issueId < 0) {
        emit(CustomerRequestTypesFailed{});
        co_return;
    }
    std::optional<Result<QList<model::RequestType>>> types;
    try {
        if (cloud) {
            types = co_await m_requestTypes.getServiceDeskRequestTypes(*event.serviceDeskId);
        } else {
            const auto answer = co_await m_requestTypes.getDCRequestTypes(QString::number(event.issueId));
            types = answer.isError() ? Result<QList<model::RequestType>>(answer.error())
                                     : Result<QList<model::RequestType>>(answer.value().validRequestTypes);
        }
    } catch (const std::exception &) {
        // A type of another shape than Jira's.
        types = Result<QList<model::RequestType>>(ErrorDataModel{});
    }
    if (isClosed())
        co_return;
    if (types->isError())
        emit(CustomerRequestTypesFailed{types->error().message});
    else
        emit(CustomerRequestTypesLoaded{types->value()});
}
