/*
 * Builds the reports address of a board; without an id an empty optional takes the segment's
 * place, so "/reports" is still appended after it.
 */
#include "network/extensions/boards/reports_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(ReportsEndpoints endpoint, const QString &baseUrl, std::optional<qint64> boardId)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case ReportsEndpoints::getReportsOfABoardInAProject:
        url.path(u"/rest/agile/1.0/board/");
        (boardId ? url.segment(*boardId) : url.segment(std::optional<QString>())).path(u"/reports");
        break;
    }
    return url;
}
