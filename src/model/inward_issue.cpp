/*
 * Builds an InwardIssue by letting the inherited read fill it from JSON.
 */
#include "model/inward_issue.h"

namespace model {

InwardIssue InwardIssue::fromJson(const boost::json::value &json)
{
    InwardIssue issue;
    issue.read(json, "InwardIssue");
    return issue;
}

} // namespace model
