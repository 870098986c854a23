#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets {

/// The value kind of a plain attribute ("Text", "Date", ...).
struct DefaultType
{
    OptInt id;
    OptString name;

    static DefaultType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const DefaultType &) const = default;
};

} // namespace model::assets
