/*
 * Reads and writes a summary of an object's references: the reference types, the object type, a
 * count and whether open issues exist.
 */
#include "model/assets/details/object_reference_info.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

ObjectReferenceInfo ObjectReferenceInfo::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectReferenceInfo");
    ObjectReferenceInfo record;
    record.referenceTypes = r.optionalList<ReferenceTypes>("referenceTypes");
    record.objectType = r.record<ObjectType>("objectType");
    // A count sent as the text "12" is stored as 12.
    record.numberOfReferencedObjects = looseInteger(r, "numberOfReferencedObjects");
    record.openIssuesExists = r.flag("openIssuesExists");
    return record;
}

boost::json::object ObjectReferenceInfo::toJson() const
{
    JsonWriter w(4);
    // An absent list or object type leaves its key out, while an empty list is still written.
    if (referenceTypes)
        w.add("referenceTypes", *referenceTypes);
    if (objectType)
        w.add("objectType", objectType);
    w.add("numberOfReferencedObjects", numberOfReferencedObjects);
    w.add("openIssuesExists", openIssuesExists);
    return w.take();
}

} // namespace model::assets::details
