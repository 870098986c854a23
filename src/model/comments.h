#pragma once

#include "model/json_types.h"

namespace model {

/// One comment embedded in an issue; only its id is kept here.
struct Comments
{
    OptString id;

    static Comments fromJson(const boost::json::value &json);
};

} // namespace model
