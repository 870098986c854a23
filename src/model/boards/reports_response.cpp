#include "model/boards/reports_response.h"

#include "model/json_parts.h"

namespace model {

ReportsResponse ReportsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReportsResponse");
    ReportsResponse response;
    response.reports = JsonParts::array(r, "reports");
    return response;
}

} // namespace model
