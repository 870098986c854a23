/*
 * Reads one attribute value, keeping its raw and display texts.
 */
#include "model/assets/insight/object_attribute_values.h"

#include "model/kind_checks.h"

namespace model::assets::insight {

ObjectAttributeValues ObjectAttributeValues::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectAttributeValues");
    requireObjects(r, {"referencedObject"});
    requireTexts(r, {"searchValue"});
    requireFlags(r, {"referencedType"});
    // Both are texts filled by position: value first, then displayValue.
    return ObjectAttributeValues{r.text("value"), r.text("displayValue")};
}

} // namespace model::assets::insight
