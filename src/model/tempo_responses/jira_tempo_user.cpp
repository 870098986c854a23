/*
 * Converts a Jira user between JSON and a record of six optional texts.
 */
#include "model/tempo_responses/jira_tempo_user.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

JiraTempoUser JiraTempoUser::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraTempoUser");
    // The values are assigned by position in the order the members are declared. Since all six
    // share one type, a swapped pair would still compile and silently mix up the texts.
    return {r.text("self"), r.text("key"), r.text("accountId"), r.text("name"), r.text("avatarUrl"),
            r.text("displayName")};
}

boost::json::object JiraTempoUser::toJson() const
{
    return JsonWriter(6)
        .add("self", self)
        .add("key", key)
        .add("displayName", displayName)
        .add("accountId", accountId)
        .add("name", name)
        .add("avatarUrl", avatarUrl)
        .take();
}

} // namespace model
