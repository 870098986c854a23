/*
 * Reads an Assets object for display, going down through avatar, type and attributes. Keys that
 * are only checked are listed first; the ones kept are then stored. There is no writing side.
 */
#include "model/assets/insight/insight_details_response.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"

namespace model::assets::insight {

InsightDetailsResponseAvatar InsightDetailsResponseAvatar::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InsightDetailsResponseAvatar");
    requireTexts(r, {"url144", "url16", "url72", "url288"});
    requireNumbers(r, {"objectId"});
    // Filled by position, so a field added before url48 would take its value.
    return InsightDetailsResponseAvatar{r.text("url48")};
}

InsightDetailsResponse InsightDetailsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InsightDetailsResponse");
    requireTexts(r, {"created", "updated"});
    requireFlags(r, {"hasAvatar"});
    requireNumbers(r, {"timestamp"});
    // These two pass through the check only, and their contents are not stored.
    requireObjects(r, {"extendedInfo", "links"});
    InsightDetailsResponse object;
    // An integer here, where the entry and details records keep the id as text.
    object.id = numberOrDigits(r, "id");
    object.label = r.text("label");
    object.objectKey = r.text("objectKey");
    object.avatar = r.record<InsightDetailsResponseAvatar>("avatar");
    object.objectType = r.record<InsightDetailsResponseObjectType>("objectType");
    object.attributes = r.list<Attribute>("attributes");
    object.name = r.text("name");
    return object;
}

} // namespace model::assets::insight
