/*
 * Derives the words, colour keys, action names and JQL of the releases views from a version, a set
 * of statuses or a message key. The label and the colour both rest on releases_filter::statusOf,
 * so they cannot disagree about a version, while actions reads the archived and released flags
 * itself. No function keeps state; translation comes in as a callable from the caller.
 */
#include "screens/releases/view/version_texts.h"

#include "network/extensions/jql.h"

#include <algorithm>

namespace version_texts {

QString statusFilterName(ReleasesFilter value, const Translate &translate)
{
    switch (value) {
    case ReleasesFilter::all:
        return translate(QStringLiteral("all_status"), QStringLiteral("All status"));
    case ReleasesFilter::unreleased:
        return translate(QStringLiteral("unreleased"), QStringLiteral("Unreleased"));
    case ReleasesFilter::released:
        return translate(QStringLiteral("released"), QStringLiteral("Released"));
    case ReleasesFilter::archived:
        return translate(QStringLiteral("archived"), QStringLiteral("Archived"));
    }
    return {};
}

QString statusLabel(const model::VersionModel &version, const Translate &translate)
{
    return statusFilterName(releases_filter::statusOf(version), translate);
}

QString statusColorKey(const model::VersionModel &version)
{
    switch (releases_filter::statusOf(version)) {
    case ReleasesFilter::archived:
        return QStringLiteral("LightGrayText");
    case ReleasesFilter::unreleased:
        return QStringLiteral("AccentColor");
    default:
        return {};
    }
}

QString statusChipLabel(const ReleasesStatusSet &set, const Translate &translate)
{
    const ReleasesStatusSet chosen = releases_filter::chosen(set);
    // A choice of three or more reads like no choice at all, so a list of names never grows past
    // two.
    if (chosen.isEmpty() || chosen.size() >= 3)
        return statusFilterName(ReleasesFilter::all, translate);
    QStringList names;
    for (const ReleasesFilter value : chosen)
        names << statusFilterName(value, translate);
    // Sorted after translation, so the order follows the shown words and not the set: unreleased
    // and archived give "Archived, Unreleased" in English.
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(", "));
}

QString dateLine(const model::VersionModel &version)
{
    QStringList parts;
    if (version.startDate)
        parts << QStringLiteral("Start: ") + version.startDate->toString(Qt::ISODate);
    if (version.releaseDate)
        parts << QStringLiteral("Release: ") + version.releaseDate->toString(Qt::ISODate);
    // The bullet comes only between two parts, so a version with one date shows no stray
    // separator.
    return parts.join(QStringLiteral(" \u2022 "));
}

QString actionMessage(const QString &key, const std::optional<QString> &name, const Translate &translate)
{
    QString text = translate(key, key);
    if (name && !name->isEmpty())
        text.replace(QStringLiteral("%s"), *name);
    // The blank test runs after the replacement, so a text of just "%s" with a name of spaces also
    // falls back to the key. Any other text is returned untrimmed.
    return text.trimmed().isEmpty() ? key : text;
}

QString issuesJql(const QString &projectKey, const QString &versionName)
{
    return QStringLiteral("project = ") + Jql::quote(projectKey) + QStringLiteral(" AND fixVersion = ")
           + Jql::quote(versionName);
}

QStringList actions(const model::VersionModel &version)
{
    QStringList rows{QStringLiteral("edit")};
    // Archived versions get neither release nor unrelease: their rows are edit, unarchive, delete.
    // A released one that is not archived gets edit, unrelease, archive, delete.
    if (!version.archived)
        rows << (version.released ? QStringLiteral("unrelease") : QStringLiteral("release"));
    rows << (version.archived ? QStringLiteral("unarchive") : QStringLiteral("archive"));
    rows << QStringLiteral("delete");
    return rows;
}

} // namespace version_texts
