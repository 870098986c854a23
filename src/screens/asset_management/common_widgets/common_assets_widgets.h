#pragma once

#include "screens/asset_management/common_widgets/others_section.h"

#include <QVariantMap>

#include <functional>

/// The shared pieces of the Assets list screens.
namespace CommonAssetsWidgets {

using Translate = std::function<QString(const QString &key, const QString &english)>;

/// The global search section of a list: its loading form, or its results form.
OthersSection getOthersSection(bool isLoading = false, QList<model::assets::AssetObject> objects = {},
                               QList<model::assets::SchemaObjecttype> objecttypes = {},
                               std::optional<QList<model::assets::ObjectSchema>> schemas = std::nullopt,
                               QString workspaceId = {});

/// What the section view draws: "form" ("loading", "objects", "types", "groups" or "empty"),
/// "heading", "objectsTitle", "typesTitle", and "objects" / "types" rows (maps of "title" and
/// "icon").
QVariantMap viewOf(const OthersSection &section, const Translate &translate);

/// The schema an object of the section opens in: the first of `schemas` whose id is the
/// schema id of the object's type, else of the object itself; without one, a schema that
/// holds only that id, so the details can still ask by it.
model::assets::ObjectSchema schemaOfObject(const model::assets::AssetObject &object,
                                           const std::optional<QList<model::assets::ObjectSchema>> &schemas);

/// The schema a found type's list opens in: the first of `schemas` with its schema id, else one
/// that holds only that id; none for a type without one.
std::optional<model::assets::ObjectSchema>
schemaOfType(const model::assets::SchemaObjecttype &type,
             const std::optional<QList<model::assets::ObjectSchema>> &schemas);

/// The row text of an object: its key, " - " and its name, else its label.
QString objectTitle(const model::assets::AssetObject &object);
/// The picture of an object: its avatar's largest address, else empty.
QString objectAvatar(const model::assets::AssetObject &object);

} // namespace CommonAssetsWidgets
