#pragma once

#include <QString>
#include <QUrl>

namespace fake_jira {

class SeedData;

/// Projects made from a number, the same ones every time, for sites with many projects:
/// names from a word list (so a typed "ab" matches some and not others), the site's three
/// kinds by turn, now and then a kind the site does not list and a project without a lead.
struct ProjectSeed
{
    /// Adds projects until the store holds `total` (fewer keeps the hand-written ones). With
    /// an `avatarHost` their avatars live there, as Jira Cloud's do on Atlassian's own host.
    static void add(SeedData &seed, int total, const QUrl &avatarHost = {});

    /// Every how many generated projects one has a kind the site does not list, and one
    /// has no lead.
    static constexpr int kUnknownTypeEvery = 50;
    static constexpr int kLeadlessEvery = 7;
};

} // namespace fake_jira
