/*
 * Loads a board's reports, emitting the initial state first and then the new answer or what is
 * kept for that board.
 */
#include "screens/reports/bloc/reports_bloc.h"

ReportsBloc::ReportsBloc(ApiService &api)
    : Bloc(ReportsInitial{})
    , m_calls(api)
{
}

QCoro::Task<> ReportsBloc::onEvent(ReportsEvent event)
{
    const model::Board board = std::get<GetReportsOfABoardInAProject>(event).board;
    const quint64 load = ++m_loads;
    emit(ReportsInitial{});
    Result<model::ReportsResponse> answer = co_await m_calls.getReportsOfABoardInAProject(board);
    // A newer event raised m_loads during the await, so this answer must neither show nor replace
    // m_last.
    if (load != m_loads)
        co_return;
    if (answer.hasValue()) {
        m_last = answer.value();
        m_lastBoard = board.id;
    }
    const bool sameBoard = m_last && m_lastBoard == board.id;
    emit(ReportsLoaded{sameBoard ? m_last->reports : QList<model::Report>()});
}
