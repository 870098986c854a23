#pragma once

#include "model/json_types.h"

namespace model {

/// One extra card field of the older board answers' issues ("extraFields").
struct ExtraFields
{
    OptString id;
    OptString label;
    OptBool editable;
    OptString renderer;
    OptString html;
    OptString text;

    static ExtraFields fromJson(const boost::json::value &json);
    /// Writes "id", "label", "editable", "renderer" only.
    boost::json::object toJson() const;
};

} // namespace model
