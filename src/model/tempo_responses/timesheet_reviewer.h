#pragma once

#include "model/json_types.h"

namespace model {

/// Someone who may approve a timesheet: Cloud's reviewers or Server's supervisors.
struct TimesheetReviewer
{
    OptString username;
    OptString userKey;
    OptString displayName;
    OptBool selectedSupervisor;
    OptString accountId;

    static TimesheetReviewer fromJson(const boost::json::value &json);

    bool operator==(const TimesheetReviewer &) const = default;
};

} // namespace model
