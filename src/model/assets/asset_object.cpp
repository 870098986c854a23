#include "model/assets/asset_object.h"

#include "model/lenient_reads.h"

namespace model::assets {

AssetObject AssetObject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AssetObject");
    AssetObject object;
    object.id = numberOrDigits(r, "id");
    object.label = r.text("label");
    object.objectKey = r.text("objectKey");
    object.name = r.text("name");
    object.objectType = r.record<InsightDetailsResponseObjectType>("objectType");
    object.attributes = r.list<Attribute>("attributes");
    object.avatar = r.record<InsightDetailsResponseAvatar>("avatar");
    object.hasAvatar = r.flag("hasAvatar");
    object.timestamp = r.integer("timestamp");
    if (const boost::json::value *links = r.find("_links")) {
        const JsonReader linkReader(*links, "AssetObject._links");
        object.selfLink = linkReader.text("self");
    }
    return object;
}

} // namespace model::assets
