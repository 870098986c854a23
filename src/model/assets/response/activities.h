#pragma once

#include "model/assets/response/comment_activity.h"
#include "model/assets/response/history_activity.h"

#include <variant>

namespace model::assets::response {

/// One entry of an object's activity: a change or a comment, by its "activityType". Other types
/// keep their type and carry no activity.
struct Activities
{
    std::variant<std::monostate, HistoryActivity, CommentActivity> activity;
    OptString activityType;

    static Activities fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Activities &) const = default;
};

} // namespace model::assets::response
