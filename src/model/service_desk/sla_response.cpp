/*
 * Reads one page of SLA timers: the paging members become typed values, while the array under
 * "values" is kept as JSON for its user to interpret.
 */
#include "model/service_desk/sla_response.h"

#include "model/json_parts.h"

namespace model {

SlaResponse SlaResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SlaResponse");
    SlaResponse value;
    value.size = r.integer("size");
    value.start = r.integer("start");
    value.limit = r.integer("limit");
    value.isLastPage = r.flag("isLastPage");
    value.values = JsonParts::array(r, "values");
    return value;
}

} // namespace model
