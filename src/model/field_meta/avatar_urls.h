#pragma once

#include "model/json_types.h"

namespace model::field_meta {

/// The avatar set of a create-meta project (a namesake of model::AvatarUrls with all four sizes).
struct AvatarUrls
{
    OptString x16;
    OptString x24;
    OptString x32;
    OptString x48;

    static AvatarUrls fromJson(const boost::json::value &json);
    /// Writes "48x48", "24x24", "16x16", "32x32".
    boost::json::object toJson() const;
};

} // namespace model::field_meta
