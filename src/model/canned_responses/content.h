#pragma once

#include "model/json_types.h"

namespace model {

/// The text of a canned response, plain and as HTML.
struct Content
{
    OptString text;
    OptString html;

    static Content fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
