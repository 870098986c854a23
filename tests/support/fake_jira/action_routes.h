#pragma once

namespace fake_jira {

class FakeJira;

/// The users the issue actions pick from and the JSU add-on's check of a
/// transition, over the site's store:
/// - GET "/rest/api/{version}/user/search" ("username" on Data Center, "query" on
///   Cloud; "''" or nothing lists everyone), paged by "startAt" and "maxResults"
///   (50 by default, as Jira pages it);
/// - GET "/rest/api/{version}/user/assignable/search" for an issue, paged the same
///   way ("latest" counts as version 2 on Data Center);
/// - GET "/rest/jsu/1/workflow/fieldsrequired/transition/{issueId}/{transitionId}"
///   on Data Center: the ids the workflow's transition lists under "requiredFields".
class ActionRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
