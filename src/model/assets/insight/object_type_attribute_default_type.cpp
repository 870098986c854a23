/*
 * Reads the plain value type of an attribute, turning its id into an integer through
 * numberOrDigits and keeping its name.
 */
#include "model/assets/insight/object_type_attribute_default_type.h"

#include "model/lenient_reads.h"

namespace model::assets::insight {

ObjectTypeAttributeDefaultType ObjectTypeAttributeDefaultType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectTypeAttributeDefaultType");
    return ObjectTypeAttributeDefaultType{numberOrDigits(r, "id"), r.text("name")};
}

} // namespace model::assets::insight
