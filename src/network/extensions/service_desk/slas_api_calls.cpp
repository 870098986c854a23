#include "network/extensions/service_desk/slas_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/service_desk/slas_endpoints.h"

using namespace model;

SlasApiCalls::SlasApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<SlaResponse>> SlasApiCalls::getSla(QString issueKey)
{
    return m_api.getRequest<SlaResponse>(getStringPresentation(SlasEndpoints::getSlas, m_api.currentBaseUrl(), issueKey),
                                         &SlaResponse::fromJson);
}
