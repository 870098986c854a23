/*
 * Converts an attribute definition between JSON and a record of optional fields, with one key per
 * field in both directions. Texts are read through asText and whole numbers through looseInteger,
 * where the entry records use the reader's text and integer. Nested records are handed to their
 * own types. The two methods spell out the same keys separately, so a key added or renamed in one
 * needs the same change in the other.
 */
#include "model/assets/details/object_type_attribute.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

ObjectTypeAttribute ObjectTypeAttribute::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectTypeAttribute");
    ObjectTypeAttribute record;
    record.workspaceId = r.asText("workspaceId");
    record.globalId = r.asText("globalId");
    record.id = r.asText("id");
    record.name = r.asText("name");
    record.label = r.flag("label");
    record.type = looseInteger(r, "type");
    record.defaultType = r.record<DefaultType>("defaultType");
    record.referenceType = r.record<ReferenceType>("referenceType");
    // The referenced type's id has a key of its own and is not taken from the nested
    // referenceObjectType, so either can be set without the other.
    record.referenceObjectTypeId = r.asText("referenceObjectTypeId");
    record.referenceObjectType = r.record<ReferenceObjectType>("referenceObjectType");
    record.editable = r.flag("editable");
    record.system = r.flag("system");
    record.sortable = r.flag("sortable");
    record.summable = r.flag("summable");
    record.indexed = r.flag("indexed");
    record.minimumCardinality = looseInteger(r, "minimumCardinality");
    record.maximumCardinality = looseInteger(r, "maximumCardinality");
    record.removable = r.flag("removable");
    record.hidden = r.flag("hidden");
    record.includeChildObjectTypes = r.flag("includeChildObjectTypes");
    record.uniqueAttribute = r.flag("uniqueAttribute");
    record.options = r.asText("options");
    record.position = looseInteger(r, "position");
    record.description = r.asText("description");
    return record;
}

boost::json::object ObjectTypeAttribute::toJson() const
{
    // 24 is the number of keys below: 21 added without a condition and three nested records.
    JsonWriter w(24);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    w.add("name", name);
    w.add("label", label);
    w.add("type", type);
    // The nested records are added only when set, so an empty one gives no key here. The plain
    // fields go to the writer even when empty.
    if (defaultType)
        w.add("defaultType", defaultType);
    if (referenceType)
        w.add("referenceType", referenceType);
    w.add("referenceObjectTypeId", referenceObjectTypeId);
    if (referenceObjectType)
        w.add("referenceObjectType", referenceObjectType);
    w.add("editable", editable);
    w.add("system", system);
    w.add("sortable", sortable);
    w.add("summable", summable);
    w.add("indexed", indexed);
    w.add("minimumCardinality", minimumCardinality);
    w.add("maximumCardinality", maximumCardinality);
    w.add("removable", removable);
    w.add("hidden", hidden);
    w.add("includeChildObjectTypes", includeChildObjectTypes);
    w.add("uniqueAttribute", uniqueAttribute);
    w.add("options", options);
    w.add("position", position);
    w.add("description", description);
    return w.take();
}

} // namespace model::assets::details
