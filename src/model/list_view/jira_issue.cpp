/*
 * Reads one row of the list view, with its fields read by JiraField, and hashes it by its id. The
 * two summaries are checked before the ids.
 */
#include "model/list_view/jira_issue.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

JiraIssue JiraIssue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraIssue");
    if (const boost::json::value *comments = r.find("commentSummary")) {
        const JsonReader summary(*comments, "JiraIssue.commentSummary");
        // Called for the type checks alone, so these calls matter although their results are
        // dropped.
        summary.integer("totalCount");
        summary.flag("hasUnreadComment");
    }
    if (const boost::json::value *children = r.find("childSummary"))
        JsonReader(*children, "JiraIssue.childSummary").integer("totalCount");
    const OptString id = r.text("id");
    if (!id)
        r.fail("id", "present");
    const OptInt issueId = r.integer("issueId");
    // Tests for presence, not for a non-zero value: an issueId of 0 is accepted.
    if (!issueId)
        r.fail("issueId", "present");
    return JiraIssue{*id, *issueId, r.list<JiraField>("fields")};
}

std::size_t qHash(const JiraIssue &issue, std::size_t seed)
{
    return propsHash(seed, issue.id);
}

} // namespace model
