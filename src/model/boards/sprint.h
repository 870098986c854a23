#pragma once

#include "model/json_types.h"

namespace model {

/// An agile sprint. The id -1 stands for the backlog.
struct Sprint
{
    static constexpr qint64 kBacklogId = -1;

    OptInt id;
    OptString self;
    OptString state;
    OptString name;
    OptString startDate;
    OptString endDate;
    OptString completeDate;
    OptString goal;
    OptInt originBoardId;
    bool isSelected = false;

    static Sprint fromJson(const boost::json::value &json);
};

} // namespace model
