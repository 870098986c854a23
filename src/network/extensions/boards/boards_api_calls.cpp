/*
 * Fetches board lists and board contents with one GET each: getStringRepresentation supplies the
 * address and the response type's fromJson reads the answer. The methods are independent of each
 * other, need no order and return the service's task directly.
 */
#include "network/extensions/boards/boards_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/boards/boards_endpoints.h"
#include "network/extensions/environment_type.h"

using namespace model;

BoardsApiCalls::BoardsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<ListOfBoardsResponse>> BoardsApiCalls::getBoards()
{
    return m_api.getRequest<ListOfBoardsResponse>(getStringRepresentation(BoardsEndpoints::getBoards, m_api.currentBaseUrl()),
                                                  &ListOfBoardsResponse::fromJson);
}

QCoro::Task<Result<FavoritBoardsResponse>> BoardsApiCalls::getRecentBoards()
{
    return m_api.getRequest<FavoritBoardsResponse>(
        getStringRepresentation(BoardsEndpoints::getRecentBoards, m_api.currentBaseUrl()), &FavoritBoardsResponse::fromJson);
}

QCoro::Task<Result<AllBoardDataResponse>> BoardsApiCalls::getBoardData(qint64 boardId)
{
    // The address builder takes text, so the number is written in decimal: board 42 ends up as the
    // query value "42".
    return m_api.getRequest<AllBoardDataResponse>(
        getStringRepresentation(BoardsEndpoints::getBoardData, m_api.currentBaseUrl(), QString::number(boardId)),
        &AllBoardDataResponse::fromJson);
}

QCoro::Task<Result<BacklogDataResponse>> BoardsApiCalls::getBacklogData(qint64 boardId)
{
    // Takes the same board id as getBoardData; only the resource and the response type differ.
    return m_api.getRequest<BacklogDataResponse>(
        getStringRepresentation(BoardsEndpoints::getBacklogData, m_api.currentBaseUrl(), QString::number(boardId)),
        &BacklogDataResponse::fromJson);
}
