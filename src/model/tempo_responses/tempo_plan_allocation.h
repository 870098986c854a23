#pragma once

#include "model/tempo_responses/tempo_location.h"
#include "model/tempo_responses/tempo_plan.h"
#include "model/tempo_responses/tempo_shape.h"

namespace model {

/// One Tempo plan, from a Cloud or a Server answer.
struct TempoPlanAllocation
{
    OptInt allocationId;
    /// The "assignee" value as sent (an object on Cloud).
    boost::json::value assigneeKey;
    OptString assigneeType;
    OptInt planItemId;
    std::optional<boost::json::object> planItem;
    /// "ISSUE" or "PROJECT".
    OptString planItemType;
    std::optional<TempoPlan> planItemInfo;
    OptString description;
    OptString day;
    std::optional<double> plannedSecondsPerDay;
    OptInt secondsPerDay;
    OptBool includeNonWorkingDays;
    OptString start;
    OptString startTime;
    OptString end;
    std::optional<TempoLocation> location;

    static TempoPlanAllocation fromJson(const boost::json::value &json, const TempoShape &shape);
    boost::json::object toJson() const;

    bool operator==(const TempoPlanAllocation &) const = default;
};

} // namespace model
