#pragma once

#include "model/json_types.h"

namespace model::project_picker {

/// An issue type that can be created in a project (a namesake of field_meta::Issuetypes, without
/// field metadata). The search sheets recognise it by the type name "Issuetypes".
struct Issuetypes
{
    OptString self;
    OptString id;
    OptString description;
    OptString iconUrl;
    OptString name;
    OptBool subtask;
    OptString expand;

    static Issuetypes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::project_picker
