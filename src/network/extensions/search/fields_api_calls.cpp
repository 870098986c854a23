/*
 * Fetches the site's field list through ApiService's getList, with a reader that turns one JSON
 * item into an InstanceField; the path is the same in every environment, so only the base URL is
 * passed.
 */
#include "network/extensions/search/fields_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/search/search_endpoints.h"

FieldsApiCalls::FieldsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QList<model::InstanceField>>> FieldsApiCalls::fetchSorters()
{
    return m_api.getList<model::InstanceField>(getStringPresentation(FieldsEndpoints::getSorters, m_api.currentBaseUrl()),
                                               [](boost::json::value &&item) {
                                                   return model::InstanceField::fromJson(item);
                                               });
}
