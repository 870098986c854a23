#pragma once

#include <QString>

namespace fake_jira {

class SeedData;

/// An Assets object field ("Asset", customfield_10100) on the site, with the object 12 of
/// InsightObjects in it on TRL-1: a Cloud field's value names the workspace and the id, a
/// server's is the label with the key in brackets.
struct AssetFieldSeed
{
    static inline const QString fieldId = QStringLiteral("customfield_10100");
    static inline const QString issueKey = QStringLiteral("TRL-1");
    static inline const QString workspaceId = QStringLiteral("a1b2c3");

    /// The value form follows the store's deployment at the time of the call.
    static void add(SeedData &seed);
};

} // namespace fake_jira
