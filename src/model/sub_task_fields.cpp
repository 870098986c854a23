/*
 * Reads a sub-task's summary, status, priority and issue type, and writes them back under the same
 * keys.
 */
#include "model/sub_task_fields.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

SubTaskFields SubTaskFields::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SubTaskFields");
    return SubTaskFields{r.text("summary"), r.record<Status>("status"), r.record<Priority>("priority"),
                         r.record<IssueType>("issuetype")};
}

boost::json::object SubTaskFields::toJson() const
{
    return JsonWriter(4)
        .add("summary", summary)
        .add("status", status)
        .add("priority", priority)
        .add("issuetype", issuetype)
        .take();
}

// Passing no status returns an unchanged copy, so this method cannot clear a status that is
// already set.
SubTaskFields SubTaskFields::copyWith(const std::optional<Status> &status) const
{
    SubTaskFields copy(*this);
    if (status)
        copy.status = status;
    return copy;
}

} // namespace model
