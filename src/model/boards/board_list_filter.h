#pragma once

#include "model/json_types.h"

#include <QList>

// The saved filter behind a board of the older board list. These names belong to
// that answer: records of the same names elsewhere are other records.

namespace model::board_list {

struct Owner
{
    OptString userName;
    OptString displayName;
    OptString renderedLink;

    static Owner fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Owner &) const = default;
};

struct Values
{
    OptString type;
    OptString name;

    static Values fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Values &) const = default;
};

struct PermissionEntries
{
    QList<Values> values;

    static PermissionEntries fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const PermissionEntries &) const = default;
};

struct Filter
{
    OptInt id;
    OptString name;
    /// The filter's JQL.
    OptString query;
    std::optional<Owner> owner;
    OptBool canEdit;
    OptBool isOrderedByRank;
    /// None (not an empty list) when the answer has no entries at all.
    std::optional<QList<PermissionEntries>> permissionEntries;

    static Filter fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Filter &) const = default;
};

} // namespace model::board_list
