#pragma once

#include <QString>

namespace fake_jira {

class SeedData;

/// An epic with its colour field and child issues, added to a seed by the tests that need one:
/// the epic TRL-90 ("ghx-label-4") and children TRL-91 onwards, each tied to it both ways a
/// site does (its parent on Cloud, its epic link field on Data Center).
struct EpicSeed
{
    static inline const QString epicKey = QStringLiteral("TRL-90");
    static void add(SeedData &seed, int children);
};

/// A service-desk request SD-1 of the "Get IT help" type, reached through the portal.
struct ServiceDeskSeed
{
    static inline const QString requestKey = QStringLiteral("SD-1");
    static void add(SeedData &seed);
};

} // namespace fake_jira
