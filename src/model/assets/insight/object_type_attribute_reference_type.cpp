/*
 * Reads an attribute's reference type, checking three keys it does not keep.
 */
#include "model/assets/insight/object_type_attribute_reference_type.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"

namespace model::assets::insight {

ObjectTypeAttributeReferenceType ObjectTypeAttributeReferenceType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectTypeAttributeReferenceType");
    requireTexts(r, {"description", "url16"});
    requireFlags(r, {"removable"});
    // Filled by position, so these must follow the struct's member order.
    return ObjectTypeAttributeReferenceType{numberOrDigits(r, "id"), r.text("name"), r.text("color")};
}

} // namespace model::assets::insight
