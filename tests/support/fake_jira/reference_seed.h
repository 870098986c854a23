#pragma once

namespace fake_jira {

class SeedData;

/// Issue types, statuses and custom fields made from a number, the same ones every time, for
/// sites with long lists (benchmarks, ./dev fake-jira --fields). On a Cloud store some of the
/// types and statuses belong to one team-managed project each and repeat a name of the site's
/// own, as Cloud's lists do; on Data Center every name is the site's only one.
struct ReferenceSeed
{
    /// Adds issue types until the site lists `total` (fewer keeps the hand-written ones).
    static void addIssueTypes(SeedData &seed, int total);
    /// Adds statuses until the site lists `total`.
    static void addStatuses(SeedData &seed, int total);
    /// Adds custom fields until the store holds `total` of them: numbers, dates, short texts,
    /// dropdowns (three options each) and labels by turn, each with its JQL clauses.
    static void addFields(SeedData &seed, int total);

    /// Every how many generated types and statuses one belongs to a team-managed project (Cloud).
    static constexpr int kTeamManagedEvery = 3;
};

} // namespace fake_jira
