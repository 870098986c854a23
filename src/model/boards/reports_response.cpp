/*
 * Reads the "reports" array into a struct whose one member is that list.
 */
#include "model/boards/reports_response.h"

#include "model/json_reader.h"

namespace model {

ReportsResponse ReportsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReportsResponse");
    return ReportsResponse{r.list<Report>("reports")};
}

} // namespace model
