#pragma once

#include "model/json_types.h"

namespace model::assets::insight {

/// The kind of reference an object attribute makes (depends on, installed on ...).
struct ObjectTypeAttributeReferenceType
{
    OptInt id;
    OptString name;
    OptString color;

    static ObjectTypeAttributeReferenceType fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
