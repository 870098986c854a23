#pragma once

#include "model/assets/object_schema.h"

#include <QList>
#include <QString>

#include <variant>

namespace objecttypes_list {

/// Loads a schema's types: the screen's first frame and every pull.
struct GetSchemaObjectTypes
{
    QString workspaceId;
    QString schemaId;
    /// The schemas the global search section opens its rows in: the screen's own.
    QList<model::assets::ObjectSchema> schemas;
    bool operator==(const GetSchemaObjectTypes &) const = default;
};

/// The search field's text after its pause, when it is not empty.
struct SearchText
{
    QString text;
    bool operator==(const SearchText &) const = default;
};

/// The field emptied, cleared or closed.
struct ClearSearchText
{
    bool operator==(const ClearSearchText &) const = default;
};

using ObjecttypesListEvent = std::variant<GetSchemaObjectTypes, SearchText, ClearSearchText>;

} // namespace objecttypes_list
