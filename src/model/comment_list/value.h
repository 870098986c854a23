#pragma once

#include "model/json_types.h"

namespace model::comment_list {

/// The value of a comment's service-desk property.
struct Value
{
    /// As it came; only the JSON value true marks an internal note.
    boost::json::value internal;

    static Value fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::comment_list
