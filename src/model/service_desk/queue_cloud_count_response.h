#pragma once

#include "model/json_types.h"

namespace model {

/// The issue counts of the queues of a Cloud service desk, as the server gives them.
struct QueueCloudCountResponse
{
    boost::json::value issueCounts;

    static QueueCloudCountResponse fromJson(const boost::json::value &json);
};

} // namespace model
