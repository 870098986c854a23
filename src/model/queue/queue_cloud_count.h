#pragma once

#include "model/json_types.h"

namespace model {

/// The issue count of one Cloud queue.
struct QueueCloudCount
{
    /// The key the entry stood under.
    QString queueId;
    /// 0 when absent or null.
    qint64 issueCount = 0;

    static QueueCloudCount fromJson(const boost::json::value &json, const QString &queueId);
};

} // namespace model
