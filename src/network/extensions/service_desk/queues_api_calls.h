/*
 * Offers queue lists and issue counts as separate tasks, so a list can be shown before its counts
 * arrive; the Cloud counts need the queue ids, the Data Center counts only the project key.
 */
#pragma once

#include "network/app_service/result.h"

#include "model/queue/queue_cloud_count_response.h"
#include "model/queue/queue_cloud_response.h"
#include "model/queue/queue_dc_count_response.h"
#include "model/queue/queue_dc_response.h"

#include <QCoroTask>
#include <QList>

class ApiService;

/// The queues of a service desk and their issue counts, per deployment.
class QueuesApiCalls
{
public:
    explicit QueuesApiCalls(ApiService &api);

    QCoro::Task<Result<model::QueueCloudResponse>> getCloudQueues(QString project);
    QCoro::Task<Result<model::QueueCloudCountResponse>> getCloudQueuesCount(QString project, QList<qint64> queueIds);
    QCoro::Task<Result<model::QueueDCResponse>> getDCQueues(QString projectKey);
    QCoro::Task<Result<model::QueueDCCountResponse>> getDCQueuesCount(QString projectKey);

private:
    // Held by reference, so the service must outlive this object.
    ApiService &m_api;
};
