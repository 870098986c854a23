/*
 * Reads one attribute definition from JSON and writes part of it back. Reading takes texts and
 * whole numbers loosely and flags strictly, and leaves the nested records to their own types.
 * Writing skips typeValueMulti and everything read after position. Equality does compare those
 * skipped fields, so a struct read back from its own output can differ from the one that was
 * written.
 */
#include "model/assets/object_schema_attribute.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

ObjectSchemaAttribute ObjectSchemaAttribute::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectSchemaAttribute");
    ObjectSchemaAttribute attribute;
    attribute.workspaceId = r.asText("workspaceId");
    attribute.globalId = r.asText("globalId");
    attribute.id = r.asText("id");
    attribute.name = r.asText("name");
    attribute.label = r.flag("label");
    attribute.type = looseInteger(r, "type");
    // A null pointer from find leaves the field absent. The kind is tested before get_array, which
    // has an array as its precondition. Only the outer array is checked; its elements may be of
    // any kind and are kept as they are.
    if (const boost::json::value *multi = r.find("typeValueMulti")) {
        if (!multi->is_array())
            r.fail("typeValueMulti", "an array");
        attribute.typeValueMulti = multi->get_array();
    }
    attribute.defaultType = r.record<DefaultType>("defaultType");
    attribute.editable = r.flag("editable");
    attribute.system = r.flag("system");
    attribute.sortable = r.flag("sortable");
    attribute.summable = r.flag("summable");
    attribute.indexed = r.flag("indexed");
    attribute.minimumCardinality = looseInteger(r, "minimumCardinality");
    attribute.maximumCardinality = looseInteger(r, "maximumCardinality");
    attribute.removable = r.flag("removable");
    attribute.hidden = r.flag("hidden");
    attribute.includeChildObjectTypes = r.flag("includeChildObjectTypes");
    attribute.uniqueAttribute = r.flag("uniqueAttribute");
    attribute.options = r.asText("options");
    attribute.position = looseInteger(r, "position");
    attribute.description = r.asText("description");
    attribute.referenceObjectTypeId = r.asText("referenceObjectTypeId");
    // The nested objectType keeps its description, while ReferenceObjectType::fromJson clears the
    // one in referenceObjectType.
    attribute.objectType = r.record<ObjectType>("objectType");
    attribute.referenceType = r.record<ReferenceType>("referenceType");
    attribute.referenceObjectType = r.record<ReferenceObjectType>("referenceObjectType");
    return attribute;
}

// An absent plain field is written as null, but an absent defaultType drops its key. An attribute
// with no field set thus gives 19 keys, and one with a default type gives 20.
boost::json::object ObjectSchemaAttribute::toJson() const
{
    JsonWriter w(20);
    w.add("workspaceId", workspaceId).add("globalId", globalId).add("id", id).add("name", name);
    w.add("label", label).add("type", type);
    if (defaultType)
        w.add("defaultType", defaultType);
    return w.add("editable", editable)
        .add("system", system)
        .add("sortable", sortable)
        .add("summable", summable)
        .add("indexed", indexed)
        .add("minimumCardinality", minimumCardinality)
        .add("maximumCardinality", maximumCardinality)
        .add("removable", removable)
        .add("hidden", hidden)
        .add("includeChildObjectTypes", includeChildObjectTypes)
        .add("uniqueAttribute", uniqueAttribute)
        .add("options", options)
        .add("position", position)
        .take();
}

} // namespace model::assets
