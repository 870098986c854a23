#pragma once

#include "model/json_types.h"

namespace model::comment_list {

/// Who may see a comment: a project role or a group.
struct Visibility
{
    /// "role" or "group".
    OptString type;
    OptString value;

    static Visibility fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::comment_list
