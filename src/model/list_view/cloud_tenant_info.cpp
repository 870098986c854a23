/*
 * Reads one optional text: an absent or null "cloudId" leaves the field empty, another kind fails.
 */
#include "model/list_view/cloud_tenant_info.h"

#include "model/json_reader.h"

namespace model {

CloudTenantInfo CloudTenantInfo::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CloudTenantInfo");
    return CloudTenantInfo{r.text("cloudId")};
}

} // namespace model
