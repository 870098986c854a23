#pragma once

#include "model/json_types.h"

namespace model {

/// Everything the older board resource knows of a board view
/// ("xboard/work/allData.json"). Its parts stay JSON for the board screen.
struct AllBoardDataResponse
{
    OptInt rapidViewId;
    boost::json::value columnsData;
    boost::json::value swimlanesData;
    boost::json::value issuesData;
    boost::json::value orderData;
    boost::json::value sprintsData;
    boost::json::value etagData;
    boost::json::value epicData;
    OptString cardColorStrategy;

    static AllBoardDataResponse fromJson(const boost::json::value &json);
};

} // namespace model
