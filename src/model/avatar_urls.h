#pragma once

#include "model/json_types.h"

namespace model {

/// The avatar images of a user or project by size.
struct AvatarUrls
{
    OptString x48;
    OptString x24;
    /// Read from "medium", else from "32x32"; written as "32x32".
    OptString medium;

    static AvatarUrls fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
