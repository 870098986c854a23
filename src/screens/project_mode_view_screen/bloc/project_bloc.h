#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/boards/boards_revamp_api_calls.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/project_mode_view_screen/bloc/project_event.h"
#include "screens/project_mode_view_screen/bloc/project_state.h"

#include <optional>

class SharedPreferenceWrapper;

/// One project screen's component: the project, its boards (a sprint check
/// tells the scrum ones), the stored tab and board, and the choice of another
/// board. It lives as long as its screen.
class ProjectBloc : public Bloc<ProjectEvent, ProjectState>
{
public:
    struct Services
    {
        ApiService &api;
        SharedPreferenceWrapper &preferences;
    };

    explicit ProjectBloc(Services services);

protected:
    ~ProjectBloc() override = default;

    QCoro::Task<> onEvent(ProjectEvent event) override;

private:
    QCoro::Task<> load(model::Project opening);
    QCoro::Task<> select(model::Board board);
    /// Boards with sprints become scrum boards; a failed check keeps the type.
    QCoro::Task<QList<model::Board>> withScrumChecked(QList<model::Board> boards);
    ProjectLoaded loaded(bool isBoardChanging, int initialTab, bool isFirstLoad) const;

    Services m_services;
    BoardsRevampApiCalls m_boardCalls;
    ProjectsApiCalls m_projectCalls;
    QList<model::Board> m_boards;
    std::optional<model::Project> m_project;
    /// The record of the last load: the stored tab and board are kept under its id.
    model::Project m_opening;
    bool m_firstLoad = true;
};
