#include "model/service_desk/request_type.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"
#include "model/list_view/edge_nodes.h"

namespace model {

RequestType RequestType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RequestType");
    RequestType type;
    type.id = numberOrDigits(r, "id");
    type.key = r.text("key");
    type.name = r.text("name");
    type.descriptionHtml = r.text("descriptionHtml");
    // The icon is an avatar id on Data Center and an object with its images on Cloud.
    if (const boost::json::value *icon = r.find("icon"); icon && icon->is_object()) {
        if (const boost::json::value *urls = findPath(r, {"icon", "_links", "iconUrls"}))
            type.iconUrls = AvatarUrls::fromJson(*urls);
    } else {
        type.icon = r.integer("icon");
    }
    requireTexts(r, {"description", "portalKey", "issueTypeName"});
    requireNumbers(r, {"cvId", "portalId", "projectId", "issueType"});
    return type;
}

} // namespace model
