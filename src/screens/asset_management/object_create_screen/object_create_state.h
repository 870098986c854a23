#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/assets/asset_object.h"
#include "model/assets/object_schema.h"

#include <QString>

#include <optional>
#include <variant>

namespace object_create {

/// What a send ended in, for the screen to show once.
struct SendOutcome
{
    enum class Kind {
        /// The form's problems, in an alert; nothing was sent.
        Problems,
        /// The object was made: the success dialog offers to open it.
        Created,
        /// The edit was taken: the form closes with its result.
        Edited,
        /// The site refused or failed: a toast with the text; the form stays.
        Failed,
    };
    Kind kind = Kind::Failed;
    QString text;
    /// The object made, with the schema and workspace to open it in.
    std::optional<model::assets::AssetObject> created;
    model::assets::ObjectSchema schema;
    QString workspaceId;
    bool operator==(const SendOutcome &) const = default;
};

} // namespace object_create

struct ObjectCreateInitial
{
    bool operator==(const ObjectCreateInitial &) const = default;
};

struct ObjectCreateLoading
{
    bool operator==(const ObjectCreateLoading &) const = default;
};

struct ObjectCreateLoaded
{
    /// The schema field, then (once a schema is chosen) the object-type field.
    FieldModels topFields;
    /// In attribute order.
    FieldModels attributeFields;
    /// A load of types or attributes, or a send, is under way.
    bool busy = false;
    /// The last send's outcome; `serial` tells a new one from the one shown.
    std::optional<object_create::SendOutcome> outcome;
    quint64 serial = 0;
    bool operator==(const ObjectCreateLoaded &) const = default;
};

struct ObjectCreateLoadingError
{
    QString message;
    bool operator==(const ObjectCreateLoadingError &) const = default;
};

using ObjectCreateState =
    std::variant<ObjectCreateInitial, ObjectCreateLoading, ObjectCreateLoaded, ObjectCreateLoadingError>;
