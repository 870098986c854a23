#pragma once

namespace fake_jira {

class FakeJira;

/// Stand-ins for the resources the issue screens reach beyond the seed:
/// field lists, JQL autocompletion, the issue picker, Assets objects, the
/// GraphQL field configuration, Elements Connect, field edits, votes and
/// watchers, web links, create and edit metadata (both create-meta styles),
/// the quick-create and quick-edit field orders, issue creation and the
/// service-desk request types. Answers follow Jira's own shapes. On a site with a store
/// (FakeJira's seed) the field list, issue edits, votes, watchers, creation and the issue picker
/// (IssueLinkRoutes) are the store's.
class IssueRoadRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
