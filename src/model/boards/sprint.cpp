/*
 * Reads a sprint from JSON and makes changed copies of one. The selection, issues and issue total
 * are not read by fromJson; they start at their defaults and can be set through copyWith.
 */
#include "model/boards/sprint.h"

#include "model/json_reader.h"

namespace model {

Sprint Sprint::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Sprint");
    Sprint sprint;
    sprint.id = r.integer("id");
    sprint.self = r.text("self");
    sprint.state = r.text("state");
    sprint.name = r.text("name");
    sprint.startDate = r.text("startDate");
    sprint.endDate = r.text("endDate");
    sprint.completeDate = r.text("completeDate");
    sprint.goal = r.text("goal");
    sprint.originBoardId = r.integer("originBoardId");
    return sprint;
}

Sprint Sprint::copyWith(std::optional<bool> selected, const std::optional<QList<IssuePtr>> &newIssues,
                        OptInt newTotal) const
{
    Sprint copy = *this;
    copy.isSelected = selected.value_or(isSelected);
    // The copy has a list in every case: if both newIssues and issues are none, it gets an empty
    // one.
    copy.issues = newIssues ? *newIssues : issues.value_or(QList<IssuePtr>());
    // None keeps the old total, so this call cannot clear it.
    if (newTotal)
        copy.totalIssueCount = newTotal;
    return copy;
}

} // namespace model
