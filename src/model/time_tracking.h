#pragma once

#include "model/json_types.h"

namespace model {

/// The time tracking of an issue, in Jira's duration text and in seconds.
struct TimeTracking
{
    OptString originalEstimate;
    OptString remainingEstimate;
    OptString timeSpent;
    OptInt timeSpentSeconds;
    OptInt originalEstimateSeconds;
    OptInt remainingEstimateSeconds;

    static TimeTracking fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// After logging work: the original estimate is carried over.
    TimeTracking copyWith(const OptString &remainingEstimate = std::nullopt,
                          OptInt remainingEstimateSeconds = std::nullopt,
                          const OptString &timeSpent = std::nullopt,
                          OptInt timeSpentSeconds = std::nullopt) const;
    /// Text form for logs; an empty field shows as "null".
    QString toString() const;
};

} // namespace model
