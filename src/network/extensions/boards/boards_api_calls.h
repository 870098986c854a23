/*
 * Declares typed reads of boards, where failures come back in the Result; the two data calls take
 * a board's numeric id.
 */
#pragma once

#include "network/app_service/result.h"

#include "model/boards/all_board_data_response.h"
#include "model/boards/backlog_data_response.h"
#include "model/boards/favorit_boards_response.h"
#include "model/boards/list_of_boards_response.h"

#include <QCoroTask>

class ApiService;

/// The older board resources of the active account's site.
class BoardsApiCalls
{
public:
    explicit BoardsApiCalls(ApiService &api);

    QCoro::Task<Result<model::ListOfBoardsResponse>> getBoards();
    QCoro::Task<Result<model::FavoritBoardsResponse>> getRecentBoards();
    QCoro::Task<Result<model::AllBoardDataResponse>> getBoardData(qint64 boardId);
    QCoro::Task<Result<model::BacklogDataResponse>> getBacklogData(qint64 boardId);

private:
    // Held by reference, so the service must outlive this object and the tasks it returns.
    ApiService &m_api;
};
