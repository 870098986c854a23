#pragma once

#include "local_data/records/recent_projects.h"
#include "model/project.h"
#include "model/project_type.h"

#include <QList>
#include <QString>

/// Which projects the projects page shows for a search text and the types'
/// selection. A project whose type the list does not hold (an unknown type, or
/// none loaded) passes on its text alone, so that a failed type list hides
/// nothing. Both lists keep their order.
namespace projects_filter {

bool typeShown(const QList<model::ProjectType> &types, const QString &typeKey);

QList<model::Project> projects(const QList<model::Project> &all, const QList<model::ProjectType> &types,
                               const QString &text);

QList<RecentProjects> recentProjects(const QList<RecentProjects> &all, const QList<model::ProjectType> &types,
                                     const QString &text);

} // namespace projects_filter
