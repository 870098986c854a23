/*
 * Loads a project with its boards for the project screen and switches between the boards. load
 * fetches the stored choices, the boards and the project, keeps the results in m_project and
 * m_boards, and emits a loaded state built from them. select moves the mark within m_boards and
 * stores the choice for the next load. Both store and read under m_opening's id and key, so load
 * has to run before select.
 */
#include "screens/project_mode_view_screen/bloc/project_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

bool sameBoard(const model::Board &a, const model::Board &b)
{
    // A board that changed in some other field still compares as the same here.
    return a.id == b.id && a.name == b.name && a.self == b.self && a.type == b.type && a.isSelected == b.isSelected;
}

bool sameProjectRecord(const model::Project &a, const model::Project &b)
{
    return a.id == b.id && a.key == b.key && a.name == b.name && a.projectTypeKey == b.projectTypeKey;
}

stored::Project storedProject(const model::Project &project)
{
    return {project.id.value_or(QString()), project.key.value_or(QString())};
}

qint64 numericProjectId(const model::Project &project)
{
    bool ok = false;
    // An absent or non-numeric id gives -1, while "10001" gives 10001.
    const qint64 id = project.id.value_or(QString()).toLongLong(&ok);
    return ok ? id : -1;
}

// Marks the stored board when the list holds it, else the first.
QList<model::Board> withStoredSelected(QList<model::Board> boards, qint64 storedId)
{
    if (boards.isEmpty())
        return boards;
    qsizetype chosen = 0;
    // -1 stands for no stored board and skips the search. With boards 5, 8 and 9, a stored 8 picks
    // index 1, and a stored 7 leaves index 0.
    for (qsizetype i = 0; storedId != -1 && i < boards.size(); ++i) {
        if (boards.at(i).id == storedId) {
            chosen = i;
            break;
        }
    }
    for (qsizetype i = 0; i < boards.size(); ++i)
        boards[i].isSelected = i == chosen;
    return boards;
}

} // namespace

bool ProjectLoaded::operator==(const ProjectLoaded &other) const
{
    return isBoardChanging == other.isBoardChanging
           && std::equal(boards.begin(), boards.end(), other.boards.begin(), other.boards.end(), sameBoard)
           && initialTab == other.initialTab && sameProjectRecord(project, other.project)
           && isFirstLoad == other.isFirstLoad;
}

ProjectBloc::ProjectBloc(Services services)
    : Bloc(ProjectInitial{})
    , m_services(services)
    , m_boardCalls(services.api)
    , m_projectCalls(services.api)
{
}

QCoro::Task<> ProjectBloc::onEvent(ProjectEvent event)
{
    // The local `load` hides the method of that name, hence the `this->` in the call.
    if (auto *load = std::get_if<LoadProject>(&event))
        co_await this->load(std::move(load->project));
    else if (auto *chosen = std::get_if<SelectBoard>(&event))
        co_await select(std::move(chosen->board));
}

QCoro::Task<> ProjectBloc::load(model::Project opening)
{
    emit(ProjectInitial{});
    m_opening = opening;
    SharedPreferenceWrapper &preferences = m_services.preferences;
    // All four requests are started before the first wait, so they overlap and the load takes
    // about as long as the slowest of them. Awaiting each where it is started would add their
    // times up.
    auto tab = preferences.getProjectViewModeInitialTab(storedProject(opening));
    auto storedBoard = preferences.getProjectViewModeInitialBoard(storedProject(opening));
    auto boards = m_boardCalls.getBoardsForProject(opening);
    auto project = m_projectCalls.getProjectUsingNewApiService(opening.key.value_or(QString()));
    const qint64 initialTab = co_await std::move(tab);
    const qint64 storedBoardId = co_await std::move(storedBoard);
    Result<model::BoardsResponse> boardsAnswer = co_await std::move(boards);
    Result<model::Project> projectAnswer = co_await std::move(project);

    // Filled from the opening record alone, so the home page is written even when the project
    // request fails.
    HomePageSelectionValues home;
    home.title = opening.name.value_or(QString());
    home.projectKey = opening.key.value_or(QString());
    home.projectId = numericProjectId(opening);
    home.projectTypeKey = opening.projectTypeKey.value_or(QString());
    // Nothing waits for the home page to be written.
    [[maybe_unused]] auto written = run([&preferences, home]() -> QCoro::Task<> {
        co_await preferences.setHomePageSelections(QStringLiteral("SingleProject"), home);
    });

    // A failed project request falls back to the record the screen was opened with, and a failed
    // boards request leaves m_boards as it was.
    m_project = projectAnswer.hasValue() ? projectAnswer.value() : opening;
    if (boardsAnswer.hasValue())
        m_boards = withStoredSelected(boardsAnswer.value().values, storedBoardId);
    m_boards = co_await withScrumChecked(m_boards);
    // The flag goes into the state before it is cleared; the other way round even the first load
    // would report false.
    emit(loaded(false, int(initialTab), m_firstLoad));
    m_firstLoad = false;
}

QCoro::Task<QList<model::Board>> ProjectBloc::withScrumChecked(QList<model::Board> boards)
{
    // Each check keeps its board's index, because skipped boards shift the positions: for kanban,
    // simple, scrum the checks belong to 1 and 2. All are started here and awaited in the second
    // loop, so they overlap.
    std::vector<std::pair<qsizetype, QCoro::Task<Result<model::SprintsResponse>>>> checks;
    for (qsizetype i = 0; i < boards.size(); ++i) {
        const model::Board &board = boards.at(i);
        // A board without an id has no sprints to ask for.
        if (board.id && (board.type == QLatin1String("simple") || board.type == QLatin1String("scrum")))
            checks.emplace_back(i, m_boardCalls.checkIfBoardIsScrum(*board.id));
    }
    for (auto &[index, check] : checks) {
        const Result<model::SprintsResponse> answer = co_await std::move(check);
        // Any successful answer makes the board "scrum", also one of type "simple"; a failed check
        // leaves the type as it is.
        if (answer.hasValue())
            boards[index] = boards.at(index).copyWith(QStringLiteral("scrum"));
    }
    co_return boards;
}

QCoro::Task<> ProjectBloc::select(model::Board board)
{
    // Sent before m_boards changes, so the state that announces the switch still marks the
    // previous board.
    emit(loaded(true, 0, false));
    const bool listed = std::any_of(m_boards.begin(), m_boards.end(), [&](const model::Board &b) { return b.id == board.id; });
    // A board the list does not hold would leave none selected: the choice stays.
    if (listed) {
        for (model::Board &one : m_boards) {
            // Clearing comes before setting: in the other order, the freshly marked board would be
            // cleared again at once. Choosing the board already selected clears it and marks it
            // again.
            if (one.isSelected)
                one = one.copyWith(std::nullopt, false);
            if (one.id == board.id)
                one = one.copyWith(std::nullopt, true);
        }
    }
    // Stored under the record the screen was opened with, where the next load reads it. A failed
    // write loses only the choice for the next visit: the screen still shows the board.
    try {
        co_await m_services.preferences.setProjectViewModeInitialBoard(
            storedProject(m_opening), stored::Board{board.id, board.type.value_or(QString())});
    } catch (const std::exception &error) {
        qWarning("ProjectBloc: the chosen board was not stored: %s", error.what());
    }
    // Reached after a failed write as well, so the screen does not stay in the changing state.
    emit(loaded(false, 0, false));
}

ProjectLoaded ProjectBloc::loaded(bool isBoardChanging, int initialTab, bool isFirstLoad) const
{
    // Before the first load has finished there is no project, and an empty one stands in for it.
    return {isBoardChanging, m_boards, initialTab, m_project.value_or(model::Project{}), isFirstLoad};
}
