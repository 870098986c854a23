#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace model::assets::response {

/// A comment's rich-text document; its nodes are kept as they came.
struct Body
{
    OptInt version;
    OptString type;
    /// Every node must be a JSON object.
    std::optional<boost::json::array> content;

    static Body fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Body &) const = default;
};

} // namespace model::assets::response
