#pragma once

#include "model/json_types.h"

#include <QList>

namespace model::advanced_search {

/// A field the JQL autocompletion offers. The flags stay the texts the server sends ("true").
struct VisibleFieldNames
{
    /// The field's JQL name.
    OptString value;
    OptString displayName;
    OptString orderable;
    OptString searchable;
    OptString cfid;
    std::optional<QList<QString>> operators;
    std::optional<QList<QString>> types;
    OptString autoComplete;

    static VisibleFieldNames fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search
