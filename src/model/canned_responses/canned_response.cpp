/*
 * Reads a canned response and writes it back under the same eight keys. The text itself sits one
 * level deeper, in the nested Content record, which has its own pair of functions.
 */
#include "model/canned_responses/canned_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

CannedResponse CannedResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CannedResponse");
    CannedResponse response;
    response.id = r.integer("id");
    response.title = r.text("title");
    response.enabled = r.flag("enabled");
    // A whole number here, unlike the dates of sprints and comments, which are read as text.
    response.lastUpdatedDate = r.integer("lastUpdatedDate");
    response.lastUpdatedUser = r.text("lastUpdatedUser");
    response.createdUser = r.text("createdUser");
    response.totalUsageCount = r.integer("totalUsageCount");
    response.content = r.record<Content>("content");
    return response;
}

// A new member has to be added both here and in fromJson to survive being written and read again.
boost::json::object CannedResponse::toJson() const
{
    return JsonWriter(8)
        .add("id", id)
        .add("title", title)
        .add("enabled", enabled)
        .add("lastUpdatedDate", lastUpdatedDate)
        .add("lastUpdatedUser", lastUpdatedUser)
        .add("createdUser", createdUser)
        .add("totalUsageCount", totalUsageCount)
        .add("content", content)
        .take();
}

} // namespace model
