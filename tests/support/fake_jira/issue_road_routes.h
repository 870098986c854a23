#pragma once

namespace fake_jira {

class FakeJira;

/// Stand-ins for the resources the issue screens reach beyond the store:
/// JQL autocompletion, the issue picker, Assets objects, the GraphQL field
/// configuration, Elements Connect, web links, create metadata (both
/// create-meta styles), the quick-create and quick-edit field orders and the
/// service-desk request types. Answers follow Jira's own shapes.
class IssueRoadRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
