#pragma once

#include "model/json_types.h"

#include <QList>

namespace model::advanced_search {

/// A JQL function the autocompletion offers; "isList" stays the server's text.
struct VisibleFunctionNames
{
    OptString value;
    OptString displayName;
    OptString isList;
    std::optional<QList<QString>> types;

    static VisibleFunctionNames fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search
