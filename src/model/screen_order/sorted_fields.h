#pragma once

#include "model/json_types.h"

namespace model::screen_order {

/// One field of a screen tab.
struct SortedFields
{
    OptString id;
    OptString label;

    static SortedFields fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::screen_order
