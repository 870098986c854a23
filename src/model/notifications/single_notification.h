#pragma once

#include "model/issue.h"
#include "model/json_types.h"

namespace model {

/// One notification of the add-on's list or the cloud backend's history,
/// with the issue it names once the page's search has looked for it.
struct SingleNotification
{
    /// Read as text.
    OptString id;
    OptInt notificationDateAsTimestamp;
    /// Begins with the day as yyyy-MM-dd.
    OptString notificationDate;
    OptString message;
    OptString actionMaker;
    OptString title;
    OptString issueKey;
    OptString isCustomEvent;
    OptString avatar;
    /// Not in the answer: the found issue, or an empty one when the search did
    /// not return it; nullptr while no search has looked for it.
    IssuePtr issue;

    static SingleNotification fromJson(const boost::json::value &json);
    /// The answer's own member names; the issue is not written.
    boost::json::object toJson() const;

    /// "true" in any letter case.
    bool isCustom() const;
    /// Names an issue and is no custom event: the page's search looks for its issue.
    bool isEligible() const;
    /// A copy carrying `found` (an empty issue when nullptr); the id stays behind.
    SingleNotification decoratedWith(IssuePtr found) const;

    bool operator==(const SingleNotification &) const = default;
};

} // namespace model
