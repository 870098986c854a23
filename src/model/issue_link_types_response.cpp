/*
 * Reads the site's link types from the list under "issueLinkTypes".
 */
#include "model/issue_link_types_response.h"

#include "model/json_reader.h"

namespace model {

IssueLinkTypesResponse IssueLinkTypesResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueLinkTypesResponse");
    return IssueLinkTypesResponse{r.list<IssueLinkType>("issueLinkTypes")};
}

} // namespace model
