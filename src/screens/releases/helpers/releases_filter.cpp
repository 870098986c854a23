/*
 * Decides which versions a list shows from the search text and the chosen statuses, keeping no
 * state of its own. shownVersions() first cleans the choice with chosen(), then tests each
 * version's texts and, where the choice narrows anything, its statusOf().
 */
#include "screens/releases/helpers/releases_filter.h"

namespace releases_filter {

ReleasesFilter statusOf(const model::VersionModel &version)
{
    if (version.archived)
        return ReleasesFilter::archived;
    return version.released ? ReleasesFilter::released : ReleasesFilter::unreleased;
}

QString nameOf(ReleasesFilter value)
{
    switch (value) {
    case ReleasesFilter::all:
        return QStringLiteral("all");
    case ReleasesFilter::unreleased:
        return QStringLiteral("unreleased");
    case ReleasesFilter::released:
        return QStringLiteral("released");
    case ReleasesFilter::archived:
        return QStringLiteral("archived");
    }
    return {};
}

ReleasesStatusSet chosen(const ReleasesStatusSet &set)
{
    ReleasesStatusSet result;
    // For example all, released, released becomes just released.
    for (const ReleasesFilter value : set)
        if (value != ReleasesFilter::all && !result.contains(value))
            result << value;
    return result;
}

ReleasesStatusSet toggled(const ReleasesStatusSet &set, ReleasesFilter status)
{
    ReleasesStatusSet result = set;
    if (result.contains(status))
        result.removeAll(status);
    else
        result << status;
    return result;
}

QList<model::VersionModel> shownVersions(const QList<model::VersionModel> &versions, const QString &query,
                                         const ReleasesStatusSet &statuses)
{
    const QString needle = query.toLower();
    const ReleasesStatusSet wanted = chosen(statuses);
    // Repeats are gone by now, so a size of three means every status. An empty choice must skip
    // the test too, or it would hide all versions.
    const bool byStatus = !wanted.isEmpty() && wanted.size() < releases_filter::statuses.size();
    QList<model::VersionModel> shown;
    for (const model::VersionModel &version : versions) {
        // A match in either text is enough; a missing description counts as empty text.
        if (!needle.isEmpty() && !version.name.toLower().contains(needle)
            && !version.description.value_or(QString()).toLower().contains(needle))
            continue;
        if (byStatus && !wanted.contains(statusOf(version)))
            continue;
        shown << version;
    }
    return shown;
}

} // namespace releases_filter
