#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/projects_list_screen/bloc/projects_event.h"
#include "screens/projects_list_screen/bloc/projects_state.h"

#include <functional>
#include <optional>

class AppDatabase;

/// The projects page's lists, app-wide: the active account's recent projects,
/// the site's projects and project types, filtered by the search text and the
/// selected types. Of two loads that overlap, the later one sets the lists.
class ProjectsBloc : public Bloc<ProjectsEvent, ProjectsState>
{
public:
    struct Services
    {
        ApiService &api;
        AppDatabase &database;
        /// The active account's user id; none when no one is signed in.
        std::function<std::optional<qint64>()> userId;
    };

    explicit ProjectsBloc(Services services);

protected:
    ~ProjectsBloc() override = default;

    QCoro::Task<> onEvent(ProjectsEvent event) override;

private:
    QCoro::Task<> load();
    /// Emits the last load's lists under the search text and the types.
    void showFiltered();

    Services m_services;
    ProjectsApiCalls m_calls;
    QString m_searchText;
    QList<model::ProjectType> m_types;
    QList<model::Project> m_projects;
    QList<RecentProjects> m_recent;
    std::optional<QString> m_projectsError;
    quint64 m_loads = 0;
};
