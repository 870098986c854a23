/*
 * Reads one attribute of an object and reduces its list of values to the first one.
 */
#include "model/assets/insight/attribute.h"

#include "model/kind_checks.h"
#include "model/lenient_reads.h"

namespace model::assets::insight {

Attribute Attribute::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Attribute");
    requireNumbers(r, {"objectTypeAttributeId", "objectId"});
    Attribute attribute;
    attribute.id = numberOrDigits(r, "id");
    attribute.objectTypeAttribute = r.record<ObjectTypeAttribute>("objectTypeAttribute");
    if (const boost::json::value *values = r.find("objectAttributeValues")) {
        const auto *list = values->if_array();
        // The call to fail must not return, since list is null here and is dereferenced next.
        if (!list)
            r.fail("objectAttributeValues", "an array");
        // An empty array leaves the value unset; with three values the second and third are not
        // even parsed.
        if (!list->empty())
            attribute.objectAttributeValues = ObjectAttributeValues::fromJson(list->front());
    }
    return attribute;
}

} // namespace model::assets::insight
