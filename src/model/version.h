#pragma once

#include "model/json_types.h"

namespace model {

/// A project version as a field value.
struct Version
{
    OptString id;
    OptString name;

    static Version fromJson(const boost::json::value &json);
};

} // namespace model
