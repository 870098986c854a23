#pragma once

#include "model/assets/schema_objecttype.h"
#include "screens/asset_management/common_widgets/others_section.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Each state names the schema it is of: the component is app-wide, and a screen shows only
// its own schema's.
namespace objecttypes_list {

struct ObjecttypesListInitial
{
    bool operator==(const ObjecttypesListInitial &) const = default;
};

struct ObjecttypesListLoading
{
    QString schemaId;
    bool operator==(const ObjecttypesListLoading &) const = default;
};

/// The tree (its top-level types), or the types a search matched, each with its subtree.
struct ObjecttypesListLoaded
{
    QString schemaId;
    QList<model::assets::SchemaObjecttype> types;
    QString searchText;
    std::optional<OthersSection> section;
    bool operator==(const ObjecttypesListLoaded &) const = default;
};

struct ObjecttypesListLoadingError
{
    QString schemaId;
    QString message;
    bool operator==(const ObjecttypesListLoadingError &other) const { return schemaId == other.schemaId; }
};

using ObjecttypesListState =
    std::variant<ObjecttypesListInitial, ObjecttypesListLoading, ObjecttypesListLoaded, ObjecttypesListLoadingError>;

/// The schema a state is of; empty for the first state.
QString schemaOf(const ObjecttypesListState &state);

} // namespace objecttypes_list
