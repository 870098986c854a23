#pragma once

#include "model/json_types.h"

namespace model {

/// Where a Tempo worklog or plan was made.
struct TempoLocation
{
    OptString name;
    OptInt id;

    static TempoLocation fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    bool operator==(const TempoLocation &) const = default;
};

} // namespace model
