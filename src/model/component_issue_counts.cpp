#include "model/component_issue_counts.h"

#include "model/json_reader.h"

namespace model {

ComponentIssueCounts ComponentIssueCounts::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ComponentIssueCounts");
    return ComponentIssueCounts{r.integer("issueCount")};
}

} // namespace model
