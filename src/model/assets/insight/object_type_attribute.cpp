/*
 * Reads an attribute's definition for the details view, keeping what is shown and checking other
 * keys along the way.
 */
#include "model/assets/insight/object_type_attribute.h"

#include "model/assets/insight/object_type_attribute_reference_type.h"
#include "model/kind_checks.h"

namespace model::assets::insight {

ObjectTypeAttribute ObjectTypeAttribute::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectTypeAttribute");
    // Neither these numbers nor the flags and text below reach the record.
    requireNumbers(r, {"type", "minimumCardinality", "maximumCardinality", "position"});
    requireFlags(r, {"editable", "system", "sortable", "summable", "indexed", "removable", "hidden",
                     "includeChildObjectTypes", "uniqueAttribute"});
    requireTexts(r, {"options"});
    // Read for its kinds only; the details screen does not show it.
    static_cast<void>(r.record<ObjectTypeAttributeReferenceType>("referenceType"));
    ObjectTypeAttribute attribute;
    // Taken without conversion to a number or text, so code that compares ids has to handle both
    // kinds.
    attribute.id = r.anyValue("id");
    attribute.name = r.text("name");
    attribute.label = r.flag("label");
    attribute.defaultType = r.record<ObjectTypeAttributeDefaultType>("defaultType");
    // The same record type as an object's own type, so its checks apply here too.
    attribute.referenceObjectType = r.record<InsightDetailsResponseObjectType>("referenceObjectType");
    return attribute;
}

} // namespace model::assets::insight
