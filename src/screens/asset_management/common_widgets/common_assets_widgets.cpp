/*
 * Turns workspace-wide search results into the maps a view draws and works out which schema a
 * tapped result belongs to. viewOf chooses the form from which of the two lists hold anything and
 * builds object rows through objectTitle and objectAvatar. The schema lookups prefer a full schema
 * from the given list and fall back to a holder built from the id.
 */
#include "screens/asset_management/common_widgets/common_assets_widgets.h"

#include "screens/asset_management/asset_pages.h"

#include <QVariantList>

using model::assets::AssetObject;
using model::assets::ObjectSchema;
using model::assets::SchemaObjecttype;

namespace CommonAssetsWidgets {

OthersSection getOthersSection(bool isLoading, QList<AssetObject> objects, QList<SchemaObjecttype> objecttypes,
                               std::optional<QList<ObjectSchema>> schemas, QString workspaceId)
{
    return OthersSection{isLoading, std::move(objects), std::move(objecttypes), std::move(schemas),
                         std::move(workspaceId)};
}

QString objectTitle(const AssetObject &object)
{
    // Key "AB-1" with no name but the label "Laptop" gives "AB-1 - Laptop".
    return object.objectKey.value_or(QString()) + QStringLiteral(" - ") +
           object.name.value_or(object.label.value_or(QString()));
}

QString objectAvatar(const AssetObject &object)
{
    if (!object.avatar)
        return {};
    // Only these two sizes are tried; an avatar with neither gives an empty address.
    return object.avatar->url288.value_or(object.avatar->url144.value_or(QString()));
}

QVariantMap viewOf(const OthersSection &section, const Translate &translate)
{
    // A loading section has no row or title keys, so a reader of the map must look at "form"
    // before asking for them.
    if (section.isLoading)
        return {{QStringLiteral("form"), QStringLiteral("loading")},
                {QStringLiteral("heading"), translate(QStringLiteral("global"), QStringLiteral("Global Search"))}};
    QVariantList objects;
    for (const AssetObject &object : section.objects)
        objects << QVariantMap{{QStringLiteral("title"), objectTitle(object)},
                               {QStringLiteral("icon"), objectAvatar(object)}};
    QVariantList types;
    for (const SchemaObjecttype &type : section.objecttypes)
        types << QVariantMap{{QStringLiteral("title"), type.name.value_or(QString())},
                             {QStringLiteral("icon"), type.icon ? type.icon->url48.value_or(QString()) : QString()}};
    // Two objects and no types give "objects", two objects and one type give "groups".
    const QString form = objects.isEmpty() && types.isEmpty() ? QStringLiteral("empty")
                         : types.isEmpty()                     ? QStringLiteral("objects")
                         : objects.isEmpty()                   ? QStringLiteral("types")
                                                               : QStringLiteral("groups");
    return {{QStringLiteral("form"), form},
            {QStringLiteral("heading"), translate(QStringLiteral("global"), QStringLiteral("Global"))},
            {QStringLiteral("objectsTitle"), translate(QStringLiteral("objects"), QStringLiteral("Objects"))},
            {QStringLiteral("typesTitle"), translate(QStringLiteral("objectTypes"), QStringLiteral("Object types"))},
            {QStringLiteral("objects"), objects},
            {QStringLiteral("types"), types}};
}

ObjectSchema schemaOfObject(const AssetObject &object, const std::optional<QList<ObjectSchema>> &schemas)
{
    // The type's schema id wins: a type in schema 5 on an object that says 7 looks up 5. The
    // object's own id counts only when the type is absent or has none.
    const std::optional<QString> id =
        object.objectType && object.objectType->objectSchemaId ? object.objectType->objectSchemaId : object.objectSchemaId;
    return asset_pages::schemaWithId(schemas.value_or(QList<ObjectSchema>()), id);
}

std::optional<ObjectSchema> schemaOfType(const SchemaObjecttype &type, const std::optional<QList<ObjectSchema>> &schemas)
{
    // The check on schema.id matters because two empty optionals compare equal: without it, a
    // schema lacking an id would match a type lacking one.
    if (schemas)
        for (const ObjectSchema &schema : *schemas)
            if (schema.id && schema.id == type.objectSchemaId)
                return schema;
    if (!type.objectSchemaId)
        return std::nullopt;
    ObjectSchema holder;
    holder.id = type.objectSchemaId;
    // The workspace comes from the type, since no listed schema was found to supply it.
    holder.workspaceId = type.workspaceId;
    return holder;
}

} // namespace CommonAssetsWidgets
