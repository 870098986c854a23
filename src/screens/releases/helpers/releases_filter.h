#pragma once

#include "model/version_model.h"

#include <QList>
#include <QString>

/// The status filter of the releases tab, in its order.
enum class ReleasesFilter { all, unreleased, released, archived };

/// The chosen statuses in the order they were chosen, each once; `all` stands
/// for no choice and never narrows the list.
using ReleasesStatusSet = QList<ReleasesFilter>;

namespace releases_filter {

/// The three statuses a version can have, in the filter sheet's order.
inline const ReleasesStatusSet statuses{ReleasesFilter::unreleased, ReleasesFilter::released,
                                        ReleasesFilter::archived};

/// An archived version is archived whatever its released flag says.
ReleasesFilter statusOf(const model::VersionModel &version);
/// "all", "unreleased", "released" or "archived", as analytics list them.
QString nameOf(ReleasesFilter value);
/// The set without `all`.
ReleasesStatusSet chosen(const ReleasesStatusSet &set);
/// The set with the status put in, or taken out when it is there.
ReleasesStatusSet toggled(const ReleasesStatusSet &set, ReleasesFilter status);

/// The versions to show, in their order: those whose lower-cased name or
/// description holds the query as typed (blanks included), then, unless none
/// or all three statuses are chosen, those of a chosen status.
QList<model::VersionModel> shownVersions(const QList<model::VersionModel> &versions, const QString &query,
                                         const ReleasesStatusSet &statuses);

} // namespace releases_filter
