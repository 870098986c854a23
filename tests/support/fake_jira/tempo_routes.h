#pragma once

namespace fake_jira {

class FakeJira;

/// The Tempo add-on's account and team resources on the Jira site:
/// account search ("/rest/tempo-accounts/1/account/search", open accounts of
/// the project named in "tqlQuery" or global ones, matched on "query", paged
/// by "limit"), one account ("/rest/tempo-accounts/1/account/{id}") and the
/// team picker ("/rest/tempo-teams/2/picker/team").
class TempoRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
