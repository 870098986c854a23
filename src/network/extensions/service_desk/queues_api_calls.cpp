/*
 * Fetches service desk queues and their issue counts, with one pair of calls for Cloud and one for
 * Data Center. Both list calls use the same endpoint member, whose URL is built with the current
 * environment, while the answer type is fixed by the method. Nothing here compares the two, so the
 * caller must pick the pair that fits the account.
 */
#include "network/extensions/service_desk/queues_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/json_body.h"
#include "network/extensions/service_desk/queues_endpoints.h"

#include <boost/json.hpp>

namespace json = boost::json;
using namespace model;

namespace {

QString url(const ApiService &api, QueuesEndpoints endpoint, const QString &project)
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), project);
}

} // namespace

QueuesApiCalls::QueuesApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QueueCloudResponse>> QueuesApiCalls::getCloudQueues(QString project)
{
    return m_api.getRequest<QueueCloudResponse>(url(m_api, QueuesEndpoints::getQueues, project),
                                                &QueueCloudResponse::fromJson);
}

QCoro::Task<Result<QueueCloudCountResponse>> QueuesApiCalls::getCloudQueuesCount(QString project,
                                                                                QList<qint64> queueIds)
{
    // The ids are sent as JSON strings, not numbers: 12 and 7 become ["12", "7"]. Order and
    // duplicates are kept, and an empty list posts [].
    json::array ids;
    for (const qint64 id : queueIds)
        ids.push_back(json::string(std::to_string(id)));
    TypedOptions options;
    options.bodyData = std::move(ids);
    return m_api.postRequest<QueueCloudCountResponse>(url(m_api, QueuesEndpoints::getCloudQueuesCount, project),
                                                      &QueueCloudCountResponse::fromJson, std::move(options));
}

QCoro::Task<Result<QueueDCResponse>> QueuesApiCalls::getDCQueues(QString projectKey)
{
    return m_api.getRequest<QueueDCResponse>(url(m_api, QueuesEndpoints::getQueues, projectKey), &QueueDCResponse::fromJson);
}

QCoro::Task<Result<QueueDCCountResponse>> QueuesApiCalls::getDCQueuesCount(QString projectKey)
{
    TypedOptions options;
    // The project key goes into the body here and is also handed to the URL helper.
    options.bodyData = json::object{{"projectKey", JsonBody::string(projectKey)}};
    return m_api.postRequest<QueueDCCountResponse>(url(m_api, QueuesEndpoints::getDCQueuesCount, projectKey),
                                                   &QueueDCCountResponse::fromJson, std::move(options));
}
