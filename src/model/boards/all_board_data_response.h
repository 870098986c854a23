#pragma once

#include "model/boards/board_data/all_board_data_parts.h"

namespace model {

/// Everything the older board resource knows of a board view ("xboard/work/allData.json").
struct AllBoardDataResponse
{
    std::optional<board_data::ColumnsData> columnsData;
    std::optional<board_data::SwimlanesData> swimlanesData;
    std::optional<board_data::IssuesData> issuesData;
    std::optional<board_data::OrderData> orderData;
    std::optional<board_data::SprintsData> sprintsData;
    std::optional<board_data::EtagData> etagData;
    std::optional<board_data::EpicData> epicData;
    OptBool emptyFilterBoard;
    OptString cardColorStrategy;

    static AllBoardDataResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// The issue records of the board; empty without issue data.
    QList<board_data::Issue> issues() const;
};

} // namespace model
