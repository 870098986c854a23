#pragma once

#include "model/assets/objecttype_icon.h"

#include <QList>

namespace model::assets {

/// An object type of a schema. Read leniently: texts from any value, whole numbers also from
/// their text, flags also from the text "true".
struct SchemaObjecttype
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptInt type;
    std::optional<ObjecttypeIcon> icon;
    OptInt position;
    OptString created;
    OptString updated;
    OptInt objectCount;
    OptString objectSchemaId;
    /// Absent for a top-level type.
    OptString parentObjectTypeId;
    bool inherited = false;
    bool abstractObjectType = false;
    bool parentObjectTypeInherited = false;
    /// Filled by the tree builder; empty after reading.
    QList<SchemaObjecttype> children;
    bool hasChildren = false;

    static SchemaObjecttype fromJson(const boost::json::value &json);
    /// Everything but the tree: children and hasChildren are not written.
    boost::json::object toJson() const;
    QString toString() const;
    bool operator==(const SchemaObjecttype &) const = default;
};

} // namespace model::assets
