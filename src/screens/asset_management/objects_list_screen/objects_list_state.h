#pragma once

#include "model/assets/asset_object.h"
#include "screens/asset_management/common_widgets/others_section.h"
#include "screens/asset_management/objects_list_screen/object_filters.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace objects_list {

struct ObjectsListInitial
{
    bool operator==(const ObjectsListInitial &) const = default;
};

struct ObjectsListLoading
{
    bool operator==(const ObjectsListLoading &) const = default;
};

/// The objects shown; while `isLoadingMore` the next page or the workspace-wide lookups of a
/// search are on their way. The chip row shows once `attributesLoaded`.
struct ObjectsListLoaded
{
    QList<model::assets::AssetObject> objects;
    bool isLoadingMore = false;
    QString searchText;
    std::optional<OthersSection> othersSection;
    bool attributesLoaded = false;
    QList<ObjectFilterChip> chips;
    bool operator==(const ObjectsListLoaded &) const = default;
};

struct ObjectsListLoadingError
{
    QString message;
    bool operator==(const ObjectsListLoadingError &) const { return true; }
};

using ObjectsListState = std::variant<ObjectsListInitial, ObjectsListLoading, ObjectsListLoaded, ObjectsListLoadingError>;

} // namespace objects_list
