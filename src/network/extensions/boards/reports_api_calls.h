/*
 * Declares the client that loads a board's reports asynchronously, using an ApiService it refers
 * to but does not own.
 */
#pragma once

#include "network/app_service/result.h"

#include "model/boards/board.h"
#include "model/boards/reports_response.h"

#include <QCoroTask>

class ApiService;

/// The reports of a board.
class ReportsApiCalls
{
public:
    explicit ReportsApiCalls(ApiService &api);

    QCoro::Task<Result<model::ReportsResponse>> getReportsOfABoardInAProject(model::Board board);

private:
    ApiService &m_api;
};
