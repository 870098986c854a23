/*
 * Reads one object type leniently from JSON, writes it back and renders it with its subtree as
 * text. Reading leaves children and hasChildren at their defaults, so toString shows descendants
 * only after other code has set both.
 */
#include "model/assets/schema_objecttype.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

SchemaObjecttype SchemaObjecttype::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SchemaObjecttype");
    SchemaObjecttype type;
    type.workspaceId = r.asText("workspaceId");
    type.globalId = r.asText("globalId");
    type.id = r.asText("id");
    type.name = r.asText("name");
    // The loose read also takes a number sent as text, so "3" gives 3.
    type.type = looseInteger(r, "type");
    if (const boost::json::value *icon = r.find("icon"))
        type.icon = ObjecttypeIcon::fromJson(*icon);
    type.position = looseInteger(r, "position");
    type.created = r.asText("created");
    type.updated = r.asText("updated");
    type.objectCount = looseInteger(r, "objectCount");
    type.objectSchemaId = r.asText("objectSchemaId");
    type.parentObjectTypeId = r.asText("parentObjectTypeId");
    // The three flags are plain bools, so after reading, a missing flag can no longer be told from
    // one that was sent.
    type.inherited = textualFlag(r, "inherited");
    type.abstractObjectType = textualFlag(r, "abstractObjectType");
    type.parentObjectTypeInherited = textualFlag(r, "parentObjectTypeInherited");
    return type;
}

boost::json::object SchemaObjecttype::toJson() const
{
    JsonWriter w(15);
    w.add("workspaceId", workspaceId).add("globalId", globalId).add("id", id).add("name", name).add("type", type);
    // Without an icon the key is left out altogether, so at most 15 keys are written and 14
    // without it.
    if (icon)
        w.add("icon", icon);
    return w.add("position", position)
        .add("created", created)
        .add("updated", updated)
        .add("objectCount", objectCount)
        .add("objectSchemaId", objectSchemaId)
        .add("inherited", inherited)
        .add("abstractObjectType", abstractObjectType)
        .add("parentObjectTypeInherited", parentObjectTypeInherited)
        .add("parentObjectTypeId", parentObjectTypeId)
        .take();
}

// Recurses depth first. Type 1 "A" with the flag set and one child 2 "B" gives "1-A\n\t--", then
// "2-B\n\t--\n\n", then the parent's own "\n\n". A missing id or name shows as "null".
QString SchemaObjecttype::toString() const
{
    QString text = id.value_or(QStringLiteral("null")) + u'-' + name.value_or(QStringLiteral("null")) + QStringLiteral("\n\t--");
    // The flag decides, not the list: children stored without setting hasChildren are not printed.
    if (hasChildren) {
        for (const SchemaObjecttype &child : children)
            text += child.toString();
    }
    return text + QStringLiteral("\n\n");
}

} // namespace model::assets
