/*
 * Holds the boards and recent boards unfiltered and emits filtered copies of them, so a new search
 * text or a checked type needs no request. Loads, searches and filter changes all end in
 * showFiltered, which reads the lists, the text and the filter held at that moment.
 */
#include "screens/board_list_screen/bloc/board_list_bloc.h"

#include "screens/board_list_screen/bloc/board_list_filter.h"

using namespace board_list;

BoardListBloc::BoardListBloc(ApiService &api)
    : Bloc(BoardListInitial{})
    , m_calls(api)
    , m_filter(board_list_filter::initialFilter())
{
}

QCoro::Task<> BoardListBloc::onEvent(BoardListEvent event)
{
    if (std::holds_alternative<RequestBoardList>(event)) {
        co_await load();
    } else if (const auto *search = std::get_if<SearchBoardList>(&event)) {
        m_searchText = search->text;
        emit(BoardListInitial{});
        showFiltered();
    } else if (const auto *filter = std::get_if<FilterBoardsList>(&event)) {
        emit(BoardListInitial{});
        for (auto &entry : m_filter) {
            if (entry.first == filter->type)
                entry.second = filter->checked;
        }
        showFiltered();
    } else if (std::holds_alternative<SelectBoard>(event)) {
        // No state is emitted: the lists on screen stay as they are until the next search, filter
        // or load.
        m_searchText.clear();
    }
}

QCoro::Task<> BoardListBloc::load()
{
    // Load 1 answering after load 2 has begun finds 1 != 2 below and leaves the lists alone.
    const quint64 load = ++m_loads;
    emit(BoardListInitial{});
    // Both requests are started before the first is awaited, so they run side by side.
    QCoro::Task<Result<model::ListOfBoardsResponse>> boards = m_calls.getBoards();
    QCoro::Task<Result<model::FavoritBoardsResponse>> menu = m_calls.getRecentBoards();
    const Result<model::ListOfBoardsResponse> boardsAnswer = co_await std::move(boards);
    const Result<model::FavoritBoardsResponse> menuAnswer = co_await std::move(menu);
    if (load != m_loads)
        co_return;
    // A failed part is only missing from the page: no boards, or no recent section.
    m_boards = boardsAnswer.hasValue() ? boardsAnswer.value().views : QList<model::board_list::Views>();
    QList<model::FavoritBoardItem> recent;
    if (menuAnswer.hasValue() && !menuAnswer.value().sections.isEmpty())
        recent = menuAnswer.value().sections.first().items;
    // The types come from m_boards, which therefore has to be set first. After a failed boards
    // request the recent boards all count as kanban.
    m_recent = board_list_filter::withTypes(std::move(recent), m_boards);
    // The search text held (a pull to refresh while the field shows one) filters the new lists too.
    showFiltered();
}

void BoardListBloc::showFiltered()
{
    emit(BoardListLoaded{board_list_filter::boards(m_boards, m_filter, m_searchText),
                         board_list_filter::recentBoards(m_recent, m_filter, m_searchText), m_filter});
}
