#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/assets/asset_object.h"
#include "model/assets/details/attributes.h"
#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace object_create {

/// Starts the form: the workspace's schemas, then the preselected schema's types and the
/// preselected type's attributes. An edit gives the object and its current values.
struct GetSchemas
{
    QString workspaceId;
    std::optional<model::assets::ObjectSchema> schema;
    std::optional<model::assets::SchemaObjecttype> objectType;
    QList<model::assets::details::Attributes> attributeValues;
    bool isEdit = false;
    std::optional<model::assets::AssetObject> object;
    bool operator==(const GetSchemas &) const = default;
};

/// The schema's object types that can hold objects.
struct GetObjectTypes
{
    model::assets::ObjectSchema schema;
    bool operator==(const GetObjectTypes &) const = default;
};

/// The chosen type's editable attributes, made into the attribute fields.
struct GetObjectTypeAttributes
{
    model::assets::SchemaObjecttype objectType;
    bool operator==(const GetObjectTypeAttributes &) const = default;
};

/// A field's view changed its model: 0 or more an attribute field's position, -1 the schema
/// field, -2 the object-type field.
struct UpdateObjectCreateField
{
    int index = 0;
    FieldModelPtr model;
    bool operator==(const UpdateObjectCreateField &) const = default;
};

/// True empties the attribute fields' values; false drops the attribute fields.
struct ClearFields
{
    bool clearValues = false;
    bool operator==(const ClearFields &) const = default;
};

/// The form's Create or Edit button.
struct CreateObject
{
    bool operator==(const CreateObject &) const = default;
};

} // namespace object_create

using ObjectCreateEvent = std::variant<object_create::GetSchemas, object_create::GetObjectTypes,
                                       object_create::GetObjectTypeAttributes, object_create::UpdateObjectCreateField,
                                       object_create::ClearFields, object_create::CreateObject>;
