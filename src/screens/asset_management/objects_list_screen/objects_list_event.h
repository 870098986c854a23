#pragma once

#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace objects_list {

/// Loads the list as it was opened: its first frame, every pull and the AQL sheet's Cancel.
struct GetInitialObjects
{
    std::optional<QString> workspaceId;
    std::optional<model::assets::ObjectSchema> schema;
    std::optional<QString> aql;
    std::optional<model::assets::SchemaObjecttype> objectType;
    bool operator==(const GetInitialObjects &) const = default;
};

/// The type's objects that the stored filters match, from the first page.
struct GetObjectsByNavlist
{
    bool operator==(const GetObjectsByNavlist &) const = default;
};

/// The objects the query finds.
struct GetObjectsByAql
{
    QString aql;
    bool operator==(const GetObjectsByAql &) const = default;
};

/// The list was scrolled past its half: the next page, when there is one.
struct ObjectsListPagination
{
    bool operator==(const ObjectsListPagination &) const = default;
};

struct SearchText
{
    QString text;
    bool operator==(const SearchText &) const = default;
};

struct ClearSearchText
{
    bool operator==(const ClearSearchText &) const = default;
};

/// The value sheet's Done for one attribute: its filter is stored and the list reloads.
struct ApplyFilter
{
    QString attributeId;
    QStringList values;
    QStringList displayValues;
    bool operator==(const ApplyFilter &) const = default;
};

using ObjectsListEvent = std::variant<GetInitialObjects, GetObjectsByNavlist, GetObjectsByAql, ObjectsListPagination,
                                      SearchText, ClearSearchText, ApplyFilter>;

} // namespace objects_list
