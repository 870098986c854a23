#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "screens/board_list_screen/bloc/board_list_event.h"
#include "screens/board_list_screen/bloc/board_list_state.h"

/// The board list's lists, app-wide: the site's boards and its recent-boards
/// menu, filtered on the device by the search text and the board types. The
/// type filter lives as long as the component and is never stored. Of two
/// loads that overlap, the later one sets the lists.
class BoardListBloc : public Bloc<BoardListEvent, BoardListState>
{
public:
    explicit BoardListBloc(ApiService &api);

protected:
    ~BoardListBloc() override = default;

    QCoro::Task<> onEvent(BoardListEvent event) override;

private:
    QCoro::Task<> load();
    /// Emits the lists held under the search text and the type filter.
    void showFiltered();

    BoardsApiCalls m_calls;
    QList<model::board_list::Views> m_boards;
    QList<model::FavoritBoardItem> m_recent;
    QString m_searchText;
    BoardTypeFilter m_filter;
    quint64 m_loads = 0;
};
