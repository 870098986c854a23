#pragma once

#include "local_data/records/recent_projects.h"
#include "local_data/records/recently_viewed.h"
#include "model/project.h"
#include "screens/home_screen/home_page.h"

#include <QString>

/// What opening a project from the projects page writes and shows.
namespace project_tap {

/// The recent-projects row of a project opened from the site's list.
RecentProjects recentRowFor(const model::Project &project, qint64 userId, qint64 nowMs);

/// A recent project opened again: tapped now, by this account.
RecentProjects touched(RecentProjects row, qint64 userId, qint64 nowMs);

/// The recently viewed item of an opened project.
RecentlyViewed viewedItemFor(const model::Project &project, qint64 userId, qint64 nowMs);

/// The Home page that shows the project: the product-discovery screen for a
/// discovery project, the project screen for every other.
HomePage pageFor(const model::Project &project);

/// A row's title: the name, then " - " and the key in italics when there is
/// one; both escaped, so that the site's text is never read as markup.
QString titleOf(const model::Project &project);

/// The project's avatar at its largest size.
QString avatarOf(const model::Project &project);

} // namespace project_tap
