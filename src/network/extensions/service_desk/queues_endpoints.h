#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The service-desk queue resources of both deployments.
enum class QueuesEndpoints {
    getQueues,
    getDCQueuesCount,
    getCloudQueuesCount,
};

/// The member's URL for the project (its key or id, percent-encoded).
QString getStringPresentation(QueuesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &project);
