#pragma once

#include "model/boards/board_data/board_data_issue.h"

namespace model {

/// The backlog of the older board resource ("xboard/plan/backlog/data.json"): its order, card
/// values and the board's rank field.
struct BacklogDataResponse
{
    std::optional<QList<board_data::Issue>> issues;
    OptInt rankCustomFieldId;

    static BacklogDataResponse fromJson(const boost::json::value &json);
};

} // namespace model
