#pragma once

#include "model/queue/queue.h"

namespace model {

/// A group of queues in a Cloud service desk.
struct QueueCategory
{
    OptString name;
    OptString key;
    OptString iconUrl;
    OptInt order;
    QList<Queue> queues;
    /// The category is open in the queue sheet; set only by copying.
    OptBool isExpanded;

    static QueueCategory fromJson(const boost::json::value &json);
    QueueCategory copyWith(OptBool isExpanded = std::nullopt,
                           const std::optional<QList<Queue>> &queues = std::nullopt) const;
};

} // namespace model
