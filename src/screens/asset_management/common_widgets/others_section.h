#pragma once

#include "model/assets/asset_object.h"
#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"

#include <QList>
#include <QString>

#include <optional>

/// The workspace-wide results under a list's own matches: while the searches run (loading), or
/// the objects and object types they found with the schemas the rows open them in. Compared by
/// content, so a list state holding it is emitted only when what it shows changes.
struct OthersSection
{
    bool isLoading = false;
    QList<model::assets::AssetObject> objects;
    QList<model::assets::SchemaObjecttype> objecttypes;
    std::optional<QList<model::assets::ObjectSchema>> schemas;
    QString workspaceId;

    bool operator==(const OthersSection &) const = default;
};
