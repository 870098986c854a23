#pragma once

#include "model/jira_user.h"

#include <QDateTime>

namespace model {

/// One work log entry. Its dates keep only the calendar day (local midnight): the time of day and
/// the zone of the server's text are dropped.
struct WorklogItem
{
    OptString self;
    /// Never empty: a missing author reads as a user with every field empty.
    JiraUser author;
    JiraUser updateAuthor;
    OptString comment;
    QDateTime created;
    QDateTime updated;
    QDateTime started;
    /// The whole start as Jira wrote it, at its own UTC offset; invalid when the text holds no time.
    QDateTime startedAt;
    /// Duration in Jira's duration notation.
    OptString timeSpent;
    OptInt timeSpentSeconds;
    OptString id;
    OptString issueId;

    static WorklogItem fromJson(const boost::json::value &json);
    /// Dates are written as local "yyyy-MM-dd HH:mm:ss.zzz".
    boost::json::object toJson() const;
};

} // namespace model
