#pragma once

#include <QStringList>

#include <QString>

namespace fake_jira {

class SeedData;

/// An epic with its colour field (customfield_10013 on Cloud, customfield_10104 on Data Center) and child issues, added to a seed by the tests that need one:
/// the epic TRL-9000 ("ghx-label-4") and children TRL-9001 onwards (keys the generated issues leave free), each tied to it both ways a
/// site does (its parent on Cloud, its epic link field on Data Center).
struct EpicSeed
{
    static inline const QString epicKey = QStringLiteral("TRL-9000");
    static void add(SeedData &seed, int children);
};

/// An issue with three table-grid fields, one per stored shape: a list of rows with
/// companion keys, a grid of columns and the same list as JSON text.
struct TableGridSeed
{
    static inline const QString issueKey = QStringLiteral("TRL-9500");
    static inline const QStringList fieldIds{QStringLiteral("customfield_10701"), QStringLiteral("customfield_10702"),
                                             QStringLiteral("customfield_10703")};
    static void add(SeedData &seed);
};

} // namespace fake_jira
