#pragma once

#include "model/assignee.h"
#include "model/attachment.h"
#include "model/comment.h"
#include "model/epic.h"
#include "model/issue_type.h"
#include "model/parent.h"
#include "model/priority.h"
#include "model/project.h"
#include "model/reporter.h"
#include "model/resolution.h"
#include "model/status.h"
#include "model/votes.h"
#include "model/watches.h"

#include <QList>

namespace model {

/// The field values of one issue: the raw "fields" object, kept whole, beside typed members for the
/// system fields the app reads. Shared between holders (see FieldsPtr); `flagged`, `issuetype`,
/// `watches`, `summary`, `priority` and `status` are changed in place.
///
/// The reading never fails for an object or null: a member of an unexpected shape stays empty (one
/// "error in catch : " line to the developer log for it) and every other member is still read.
class Fields
{
public:
    /// The raw "fields" object; other values (labels, links, custom fields) are read from it by id.
    JsonObjectPtr fields;
    std::optional<Parent> parent;
    std::optional<Resolution> resolution;
    OptBool flagged;
    std::optional<Epic> epic;
    std::optional<Assignee> assignee;
    std::optional<QList<Attachment>> attachment;
    std::optional<Reporter> reporter;
    std::optional<Votes> votes;
    /// Read as text.
    OptString startdate;
    std::optional<IssueType> issuetype;
    std::optional<Project> project;
    std::optional<Watches> watches;
    OptString summary;
    OptString duedate;
    std::optional<Comment> comment;
    std::optional<Priority> priority;
    std::optional<Status> status;

    /// Keeps an object of a parsed answer itself as the raw map and copies any other (see
    /// keepObject). Fails only for a value that is neither an object nor null.
    static std::shared_ptr<Fields> fromJson(const boost::json::value &json);
    /// Takes the object over as the raw map without copying it.
    static std::shared_ptr<Fields> fromJson(boost::json::value &&json);

    /// Writes "summary", "status", "priority", "issuetype" and nothing else.
    boost::json::object toJson() const;

private:
    static std::shared_ptr<Fields> read(JsonObjectPtr raw);
};

using FieldsPtr = std::shared_ptr<Fields>;

} // namespace model
