#pragma once

#include "model/json_types.h"

namespace model::screen_order {

/// The tab of Jira's screen that holds a field.
struct TabResponse
{
    OptString label;
    OptInt position;

    static TabResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    QString toString() const;
};

} // namespace model::screen_order
