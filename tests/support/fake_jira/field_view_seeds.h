#pragma once

#include <QString>

namespace fake_jira {

class SeedData;

/// An epic with its colour field and child issues, added to a seed by the tests that need one:
/// the epic TRL-9000 ("ghx-label-4") and children TRL-9001 onwards (keys the generated issues leave free), each tied to it both ways a
/// site does (its parent on Cloud, its epic link field on Data Center).
struct EpicSeed
{
    static inline const QString epicKey = QStringLiteral("TRL-9000");
    static void add(SeedData &seed, int children);
};


} // namespace fake_jira
