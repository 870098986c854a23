/*
 * Reads a type's icon, keeping only the 48-pixel picture.
 */
#include "model/assets/insight/insight_details_response_object_type_icon.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"

namespace model::assets::insight {

InsightDetailsResponseObjectTypeIcon InsightDetailsResponseObjectTypeIcon::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InsightDetailsResponseObjectTypeIcon");
    requireTexts(r, {"url16"});
    // The values follow the order of the struct's members; swapping the two texts would still
    // compile.
    return InsightDetailsResponseObjectTypeIcon{numberOrDigits(r, "id"), r.text("name"), r.text("url48")};
}

} // namespace model::assets::insight
