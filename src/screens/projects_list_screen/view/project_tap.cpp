/*
 * Maps a project to what opening it needs: the recent row and the recently viewed item to store,
 * the Home page to show, and the title and avatar of its line. The functions take the user and the
 * time as arguments and keep no state, so the caller can give both records the same moment. Absent
 * text fields become empty strings.
 */
#include "screens/projects_list_screen/view/project_tap.h"

#include "network/common/site_helpers.h"
#include "screens/project_mode_view_screen/project_screens.h"

namespace project_tap {

namespace {

const QString productDiscovery = QStringLiteral("product_discovery");

std::optional<QString> avatar48(const model::Project &project)
{
    return project.avatarUrls ? project.avatarUrls->x48 : std::nullopt;
}

// The project's id as a number; `absent` when it has none or it is not a number.
qint64 numericId(const model::Project &project, qint64 absent)
{
    // "10001" gives 10001, while an absent id, an empty one or "abc" leaves ok false and gives the
    // caller's fallback.
    bool ok = false;
    const qint64 id = project.id.value_or(QString()).toLongLong(&ok);
    return ok ? id : absent;
}

} // namespace

RecentProjects recentRowFor(const model::Project &project, qint64 userId, qint64 nowMs)
{
    RecentProjects row;
    row.currentClickTimesStamp = nowMs;
    row.projectURL = project.self.value_or(QString());
    row.projectName = project.name.value_or(QString());
    row.iconPath = project.projectTypeKey.value_or(QString());
    row.projectImageUrl = avatar48(project).value_or(QString());
    // projects_filter reads the type of a recent row from this field, so it must hold the type
    // key.
    row.priorityKey = project.projectTypeKey.value_or(QString());
    row.leaderName = project.lead ? project.lead->displayName.value_or(QString()) : QString();
    row.projectKey = project.key.value_or(QString());
    row.userID = userId;
    // The fallback is 0 here, but -1 in viewedItemFor and pageFor.
    row.projectID = numericId(project, 0);
    return row;
}

RecentProjects touched(RecentProjects row, qint64 userId, qint64 nowMs)
{
    row.currentClickTimesStamp = nowMs;
    row.userID = userId;
    return row;
}

RecentlyViewed viewedItemFor(const model::Project &project, qint64 userId, qint64 nowMs)
{
    RecentlyViewed item;
    item.currentClickTimesStamp = nowMs;
    // The key "ABC" gives "project=ABC", which serves as both the item's URL and its keys.
    item.itemURL = QStringLiteral("project=") + project.key.value_or(QString());
    item.itemKeys = item.itemURL;
    item.itemIconURL = avatar48(project).value_or(QString());
    item.itemType = QStringLiteral("project");
    item.itemName = project.name.value_or(QString());
    item.projectType = project.projectTypeKey.value_or(QString());
    item.userID = userId;
    item.projectID = numericId(project, -1);
    return item;
}

HomePage pageFor(const model::Project &project)
{
    // An absent type is not equal to the constant, so such a project opens on the project screen.
    if (project.projectTypeKey == productDiscovery)
        return HomePages::fresh(HomePageScreens::productDiscovery,
                                {{QStringLiteral("projectId"), numericId(project, -1)},
                                 {QStringLiteral("title"), project.name.value_or(QString())}});
    return HomePages::fresh(project_screens::screenName, project_screens::argumentsFor(project));
}

QString titleOf(const model::Project &project)
{
    // The adapter remembers titles by name and key, so the result may depend on these two fields
    // alone.
    const QString name = project.name.value_or(QString()).toHtmlEscaped();
    const QString key = project.key.value_or(QString());
    return key.isEmpty() ? name : name + QStringLiteral(" - <i>") + key.toHtmlEscaped() + QStringLiteral("</i>");
}

QString avatarOf(const model::Project &project)
{
    // A URL without "xsmall" in it comes back unchanged. The adapter remembers the result by the
    // 48 avatar, so nothing else of the project may influence it.
    return SiteHelpers::getImageUrl(avatar48(project)).replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge"));
}

} // namespace project_tap
