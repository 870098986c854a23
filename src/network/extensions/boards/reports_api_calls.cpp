/*
 * Requests the reports of a board through the ApiService held by reference, which must outlive
 * this object; only the board's id goes into the address, and ReportsResponse::fromJson reads the
 * answer.
 */
#include "network/extensions/boards/reports_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/boards/reports_endpoints.h"
#include "network/extensions/environment_type.h"

using namespace model;

ReportsApiCalls::ReportsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<ReportsResponse>> ReportsApiCalls::getReportsOfABoardInAProject(Board board)
{
    return m_api.getRequest<ReportsResponse>(
        getStringPresentation(ReportsEndpoints::getReportsOfABoardInAProject, m_api.currentBaseUrl(), board.id),
        &ReportsResponse::fromJson);
}
