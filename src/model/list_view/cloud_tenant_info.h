#pragma once

#include "model/json_types.h"

namespace model {

/// The site information of a Cloud site; the gateway requests name the site by its cloud id.
struct CloudTenantInfo
{
    OptString cloudId;

    static CloudTenantInfo fromJson(const boost::json::value &json);
};

} // namespace model
