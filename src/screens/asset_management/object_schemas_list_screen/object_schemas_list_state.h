#pragma once

#include "model/assets/object_schema.h"
#include "screens/asset_management/common_widgets/others_section.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace object_schemas_list {

struct ObjectSchemasListInitial
{
    bool operator==(const ObjectSchemasListInitial &) const = default;
};

struct ObjectSchemasListLoading
{
    bool operator==(const ObjectSchemasListLoading &) const = default;
};

/// The schemas shown (all, or those the search text matches) and the global search section.
struct ObjectSchemasListLoaded
{
    QList<model::assets::ObjectSchema> schemas;
    /// Empty on Data Center.
    QString workspaceId;
    QString searchText;
    std::optional<OthersSection> section;
    bool operator==(const ObjectSchemasListLoaded &) const = default;
};

struct ObjectSchemasListLoadingError
{
    QString message;
    /// Every error is the same page: a second one is not shown again.
    bool operator==(const ObjectSchemasListLoadingError &) const { return true; }
};

/// The site refused the Assets requests: the module is not set up there.
struct AssetsConfigurationRequired
{
    bool operator==(const AssetsConfigurationRequired &) const = default;
};

using ObjectSchemasListState = std::variant<ObjectSchemasListInitial, ObjectSchemasListLoading, ObjectSchemasListLoaded,
                                            ObjectSchemasListLoadingError, AssetsConfigurationRequired>;

} // namespace object_schemas_list
