#pragma once

namespace fake_jira {

class FakeJira;

/// The site's read-only Jira REST routes over the fake's SeedData, under "/rest/api/{version}":
/// serverInfo (anonymous), myself, user, project, project/{key}, issuetype, status,
/// priority. Cloud answers versions 2 and 3, Data Center version 2 only; Data Center
/// also has the cookie login POST "/rest/auth/1/session". Issues: IssueRoutes, SearchRoutes.
class SeedRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
