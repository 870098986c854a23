#pragma once

namespace fake_jira {

class FakeJira;

/// The workflow steps that carry a screen, the edit form over the store, and the
/// service-desk request type change:
/// - the workflow gets "Resolve" (id "51", from To Do and In Progress to Done) whose
///   screen asks for the resolution (required) and the story points, and "Review"
///   (id "61", from To Do to In Progress) whose screen holds a due date and the attachments;
/// - POST "/rest/api/{version}/issue/{key}/transitions" answers 400 with Jira's
///   "errorMessages" and "errors" when a required screen field is missing, and
///   otherwise moves the issue as before (the new status is read back);
/// - GET "/rest/api/{version}/issue/{key}/editmeta" from the stored issue, and PUT
///   "/rest/api/{version}/issue/{key}" applied to it, so that an edit reads back;
/// - POST "/rest/servicedesk/1/servicedesk/request/{issueId}/request-types" takes
///   {"rtId": requestTypeId}, stores it as the request type and answers with it.
class TransitionScreenRoutes
{
public:
    static constexpr const char *resolveId = "51";
    static constexpr const char *reviewId = "61";

    static void install(FakeJira &jira);
};

} // namespace fake_jira
