#pragma once

#include "network/app_service/result.h"

#include "model/service_desk/sla_response.h"

#include <QCoroTask>

class ApiService;

/// The SLA timers of a service-desk request.
class SlasApiCalls
{
public:
    explicit SlasApiCalls(ApiService &api);

    QCoro::Task<Result<model::SlaResponse>> getSla(QString issueKey);

private:
    ApiService &m_api;
};
