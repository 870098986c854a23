#include "model/boards/backlog_data_response.h"

#include "model/json_parts.h"

namespace model {

BacklogDataResponse BacklogDataResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BacklogDataResponse");
    BacklogDataResponse response;
    response.issues = JsonParts::array(r, "issues");
    response.rankCustomFieldId = r.integer("rankCustomFieldId");
    return response;
}

} // namespace model
