#include "model/boards/all_board_data_response.h"

#include "model/json_reader.h"

namespace model {

AllBoardDataResponse AllBoardDataResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AllBoardDataResponse");
    AllBoardDataResponse response;
    response.rapidViewId = r.integer("rapidViewId");
    response.columnsData = r.anyValue("columnsData");
    response.swimlanesData = r.anyValue("swimlanesData");
    response.issuesData = r.anyValue("issuesData");
    response.orderData = r.anyValue("orderData");
    response.sprintsData = r.anyValue("sprintsData");
    response.etagData = r.anyValue("etagData");
    response.epicData = r.anyValue("epicData");
    response.cardColorStrategy = r.text("cardColorStrategy");
    return response;
}

} // namespace model
