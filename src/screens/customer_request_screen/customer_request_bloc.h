#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "screens/customer_request_screen/customer_request_event.h"
#include "screens/customer_request_screen/customer_request_state.h"

class ApiService;

/// The request types one issue may be switched to; made for one sheet and closed with it.
class CustomerRequestBloc : public Bloc<CustomerRequestEvent, CustomerRequestState>
{
public:
    explicit CustomerRequestBloc(ApiService &api);

protected:
    ~CustomerRequestBloc() override = default;

    QCoro::Task<> onEvent(CustomerRequestEvent event) override;

private:
    QCoro::Task<> load(LoadCustomerRequestTypes event);

    ApiService &m_api;
    RequestTypesApiCalls m_requestTypes;
};
