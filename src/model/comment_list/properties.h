#pragma once

#include "model/comment_list/value.h"

namespace model::comment_list {

/// One entity property of a comment ("sd.public.comment" on service-desk comments).
struct Properties
{
    OptString key;
    std::optional<Value> value;

    static Properties fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::comment_list
