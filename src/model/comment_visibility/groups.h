#pragma once

#include "model/json_types.h"

namespace model {

/// One group entry of a project role.
struct Groups
{
    OptInt id;
    OptString name;

    static Groups fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
