#pragma once

#include "model/json_types.h"

namespace model {

/// The category of a workflow status ("new", "indeterminate", "done", ...).
struct StatusCategory
{
    OptString self;
    OptInt id;
    OptString key;
    OptString colorName;
    OptString name;

    static StatusCategory fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
