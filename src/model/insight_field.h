#pragma once

#include "model/json_types.h"

namespace model {

/// One Assets (Insight) field entry of a create or edit screen answer.
struct InsightField
{
    OptString key;
    /// Kept unchanged; null when empty.
    boost::json::value content;

    static InsightField fromJson(const boost::json::value &json);
};

} // namespace model
