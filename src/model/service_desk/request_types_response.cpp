/*
 * Wraps the "validRequestTypes" list in a response, each entry being read by RequestType with its
 * own checks.
 */
#include "model/service_desk/request_types_response.h"

#include "model/json_reader.h"

namespace model {

RequestTypesResponse RequestTypesResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RequestTypesResponse");
    return RequestTypesResponse{r.list<RequestType>("validRequestTypes")};
}

} // namespace model
