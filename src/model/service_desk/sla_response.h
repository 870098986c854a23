#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

namespace model {

/// The SLA timers of a request; the timers stay JSON.
struct SlaResponse
{
    OptInt size;
    OptInt start;
    OptInt limit;
    OptBool isLastPage;
    boost::json::array values;

    static SlaResponse fromJson(const boost::json::value &json);
};

} // namespace model
