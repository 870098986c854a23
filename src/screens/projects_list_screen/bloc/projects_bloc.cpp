/*
 * Keeps the last load's unfiltered lists together with the search text and the type selection, and
 * derives what is shown from them. A load replaces the lists, a search or a type choice changes
 * one filter, and these paths end in showFiltered, which filters the full lists afresh. Narrowing
 * a search therefore loses nothing, and widening it needs no new request.
 */
#include "screens/projects_list_screen/bloc/projects_bloc.h"

#include "local_data/sqlite/app_database.h"
#include "screens/projects_list_screen/bloc/projects_filter.h"

#include <exception>

namespace {

// An unreadable table shows no recent projects rather than no page.
QCoro::Task<QList<RecentProjects>> readRecent(AppDatabase &database, std::optional<qint64> userId)
{
    // With no account signed in there is no user to query for, and the list is empty.
    if (!userId)
        co_return {};
    try {
        co_return co_await database.getRecentProjects(*userId);
    } catch (const std::exception &) {
        co_return {};
    }
}

// Compares the fields the page draws or uses as keys, not the whole project: two projects that
// differ elsewhere count as the same.
bool sameProject(const model::Project &a, const model::Project &b)
{
    const auto lead = [](const model::Project &p) { return p.lead ? p.lead->displayName : std::nullopt; };
    const auto avatar = [](const model::Project &p) { return p.avatarUrls ? p.avatarUrls->x48 : std::nullopt; };
    return a.self == b.self && a.id == b.id && a.key == b.key && a.name == b.name
           && a.projectTypeKey == b.projectTypeKey && lead(a) == lead(b) && avatar(a) == avatar(b);
}

} // namespace

bool ProjectsLoaded::operator==(const ProjectsLoaded &other) const
{
    // The selected flag is compared next to ==, so that two lists that differ only in a selection
    // make different states.
    const auto sameTypes = [](const QList<model::ProjectType> &a, const QList<model::ProjectType> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
            return x == y && x.isSelected == y.isSelected;
        });
    };
    return std::equal(projects.begin(), projects.end(), other.projects.begin(), other.projects.end(), sameProject)
           && sameTypes(projectTypes, other.projectTypes) && recentProjects == other.recentProjects
           && projectsError == other.projectsError;
}

ProjectsBloc::ProjectsBloc(Services services)
    : Bloc(ProjectsLoading{})
    , m_services(std::move(services))
    , m_calls(m_services.api)
{
}

QCoro::Task<> ProjectsBloc::onEvent(ProjectsEvent event)
{
    if (std::holds_alternative<RequestProject>(event)) {
        co_await load();
    } else if (const auto *search = std::get_if<SearchProjectList>(&event)) {
        m_searchText = search->text;
        emit(ProjectsLoading{});
        showFiltered();
    } else if (const auto *filter = std::get_if<FilterProjects>(&event)) {
        emit(ProjectsLoading{});
        // m_types holds the selection, so the matching entry is replaced by the event's copy with
        // its new flag. A type that is no longer in the list changes nothing.
        for (model::ProjectType &type : m_types) {
            if (type == filter->type)
                type = filter->type;
        }
        showFiltered();
    } else if (std::holds_alternative<SelectProject>(event)) {
        // No state is emitted here: the lists on show stay as they are, and the next showFiltered
        // runs without a text.
        m_searchText.clear();
    }
}

QCoro::Task<> ProjectsBloc::load()
{
    // The number of this load, checked after the awaits. If load 2 starts while load 1 still
    // waits, m_loads is 2, so load 1 returns without touching the lists.
    const quint64 load = ++m_loads;
    emit(ProjectsLoading{});
    // QCoro tasks start when they are called, so the three reads are under way together before the
    // first await.
    QCoro::Task<QList<RecentProjects>> recent = readRecent(m_services.database, m_services.userId());
    QCoro::Task<Result<QList<model::Project>>> projects = m_calls.getProjects();
    QCoro::Task<Result<QList<model::ProjectType>>> types = m_calls.getProjectsTypes();
    QList<RecentProjects> recentRows = co_await std::move(recent);
    Result<QList<model::Project>> projectsAnswer = co_await std::move(projects);
    Result<QList<model::ProjectType>> typesAnswer = co_await std::move(types);
    if (load != m_loads)
        co_return;
    // The members are set only after the last await, so a search that comes in during a load
    // filters one consistent set of lists.
    m_recent = std::move(recentRows);
    m_projects = projectsAnswer.hasValue() ? projectsAnswer.value() : QList<model::Project>();
    // A failure is marked by the optional having a value, even when the message is empty. The
    // project list is then empty, while the recent rows are still shown.
    m_projectsError = projectsAnswer.hasValue() ? std::nullopt : std::optional(projectsAnswer.error().message);
    m_types.clear();
    if (typesAnswer.hasValue()) {
        // Each load selects all types again, so an earlier type choice does not outlast a reload.
        // When the types fail, m_types stays empty and typeShown hides nothing.
        for (const model::ProjectType &type : typesAnswer.value())
            m_types.append(type.copyWith(true));
    }
    // The field may still hold a text (a pull to refresh): the new lists follow it.
    showFiltered();
}

void ProjectsBloc::showFiltered()
{
    emit(ProjectsLoaded{projects_filter::projects(m_projects, m_types, m_searchText), m_types,
                        projects_filter::recentProjects(m_recent, m_types, m_searchText), m_projectsError});
}
