#pragma once

namespace fake_jira {

class FakeJira;

/// Comments as Jira's comment resources serve them, over the issue store: the list with
/// `expand=renderedBody,properties`, and add and edit with their visibility checked against
/// the project's roles and groups (a restriction the caller may not use is refused with
/// Jira's "commentLevel" error). Beside them the resources the comment composer reads: the
/// project roles ("/rest/projectconfig/latest/roles/{project}"), the service-desk canned
/// responses (seed/comments.json; 403 for a project without a service desk), the mention
/// search and the project's user search ("username" on Data Center, "query" on Cloud).
class CommentRoutes
{
public:
    /// After IssueRoutes: the comment routes here take over that group's.
    static void install(FakeJira &jira);
};

} // namespace fake_jira
