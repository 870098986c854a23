/*
 * Reads the backlog's issues and rank field; a missing issue list stays distinct from an empty
 * one.
 */
#include "model/boards/backlog_data_response.h"

namespace model {

BacklogDataResponse BacklogDataResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BacklogDataResponse");
    return BacklogDataResponse{r.optionalList<board_data::Issue>("issues"), r.integer("rankCustomFieldId")};
}

} // namespace model
