#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The project an attribute filter entry stands for.
struct Project
{
    OptString avatarUrl;
    OptString id;
    OptString name;
    OptString key;

    static Project fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Project &) const = default;
};

} // namespace model::assets::entry
