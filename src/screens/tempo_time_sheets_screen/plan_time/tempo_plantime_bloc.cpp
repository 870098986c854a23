/*
 * Loads the pickers' data in two awaited steps, first the issue sections and then the projects,
 * and emits a single loaded state at the end. Cloud and Server accounts use different calls in
 * both steps; without a user the Server calls are taken.
 */
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_bloc.h"

#include "network/extensions/projects/projects_api_calls.h"
#include "screens/tempo_time_sheets_screen/pickers/issue_picker_sections.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

TempoPlantimeBloc::TempoPlantimeBloc(TempoServices &services)
    : Bloc(TempoPlantimeLoading{})
    , m_services(services)
{
}

QCoro::Task<> TempoPlantimeBloc::onEvent(TempoPlantimeEvent)
{
    // The run keeps its own number; if m_load differs after an await, a newer event has started
    // and this run must not emit.
    const quint64 load = ++m_load;
    const auto overtaken = [this, load] { return load != m_load; };
    emit(TempoPlantimeLoading{});
    const std::optional<User> user = m_services.currentUser();
    const bool cloud = user && user->isCloud;

    IssuePickerSections builder(m_services.api, {m_services.currentUser, m_services.hosts});
    const IssuePickerSections::Sections sections = cloud ? co_await builder.cloud() : co_await builder.server();
    if (overtaken())
        co_return;
    TempoPlantimeLoaded loaded;
    loaded.filters = sections.filters;
    loaded.favoriteIssues = sections.favoriteIssues;

    ProjectsApiCalls projects(m_services.api);
    Result<QList<model::Project>> listed = cloud ? co_await projects.getListOfProjectsInCloud()
                                                 : co_await projects.getProjects();
    if (overtaken())
        co_return;
    // A failed project call leaves projects empty, and the issue sections still reach the form.
    if (listed.hasValue())
        loaded.projects = std::move(listed.value());
    emit(std::move(loaded));
}
