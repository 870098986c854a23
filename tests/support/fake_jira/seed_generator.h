#pragma once

#include <QDateTime>

namespace fake_jira {

class SeedData;

/// Adds made-up issues to the hand-written seed, spread over its projects, users, statuses
/// and custom fields. The same number gives the same issues on every machine (the standard's
/// mt19937 sequence, no library distributions).
class SeedGenerator
{
public:
    /// Adds issues until the seed holds `total`; dates run back from `now`.
    static void generate(SeedData &seed, int total, quint32 number, const QDateTime &now);
};

} // namespace fake_jira
