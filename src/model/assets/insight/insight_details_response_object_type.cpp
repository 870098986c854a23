/*
 * Reads an object's type down to its id, name, icon and schema id, and checks the remaining keys
 * without storing them.
 */
#include "model/assets/insight/insight_details_response_object_type.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"

namespace model::assets::insight {

InsightDetailsResponseObjectType InsightDetailsResponseObjectType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InsightDetailsResponseObjectType");
    requireNumbers(r, {"type", "position", "objectCount"});
    requireTexts(r, {"created", "updated"});
    requireFlags(r, {"inherited", "abstractObjectType", "parentObjectTypeInherited"});
    InsightDetailsResponseObjectType type;
    type.id = numberOrDigits(r, "id");
    type.name = r.text("name");
    type.icon = r.record<InsightDetailsResponseObjectTypeIcon>("icon");
    // Read in the same way as id, so both end up as integers and can be compared with other
    // numeric ids.
    type.objectSchemaId = numberOrDigits(r, "objectSchemaId");
    return type;
}

} // namespace model::assets::insight
