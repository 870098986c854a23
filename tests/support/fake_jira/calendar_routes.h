#pragma once

namespace fake_jira {

class FakeJira;

/// What a Cloud project's calendar reads and writes, as Jira Cloud serves it (a Data Center
/// site answers each with 404, for it has none of them):
/// - "/rest/api/3/project/{key}/statuses": the project's issue types with their statuses;
/// - the gateway's persisted query "ui_jiraCalendarQuery": the calendar's start field
///   ("customfield_10015" once the site has its "Start date" field, else none) and its end
///   field ("customfield_10017" once the site has its "Target end" field, else "duedate");
///   another site's cloud id gets GraphQL "errors" with status 200;
/// - the bulk edit of a date field, "/rest/api/3/bulk/issues/fields", answered with a task
///   id, and the task's progress, "/rest/api/3/bulk/queue/{taskId}": "ENQUEUED", then
///   "RUNNING", then "COMPLETE" with the dates written to the store, or "FAILED" with
///   nothing written when an issue key is unknown.
class CalendarRoutes
{
public:
    static void install(FakeJira &jira);
    /// Adds the "Start date" field and `count` issues of the business project BP around the
    /// site's month: with both dates, a start date only, a due date only, and neither, in turn.
    static void seedIssues(FakeJira &jira, int count);
    /// Makes the calendar end on the custom date field "Target end" in place of the due date:
    /// adds the field, and moves each BP issue's due date into it.
    static void endOnCustomField(FakeJira &jira);
};

} // namespace fake_jira
