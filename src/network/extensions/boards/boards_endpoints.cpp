/*
 * Maps each board resource to its address, adding the board id as a query item where needed.
 */
#include "network/extensions/boards/boards_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringRepresentation(BoardsEndpoints endpoint, const QString &baseUrl, const QString &query)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case BoardsEndpoints::getRecentBoards:
        // The server reads "tr" as well as "true".
        return url.path(u"/rest/api/1.0/menus/greenhopper_menu").fixedQuery(u"inAdminMode=tr");
    case BoardsEndpoints::getBoards:
        return url.path(u"/rest/greenhopper/1.0/rapidviews/viewsData");
    case BoardsEndpoints::getBoardData:
        // With "42" this asks for rapidViewId=42.
        return url.path(u"/rest/greenhopper/1.0/xboard/work/allData.json").query(u"rapidViewId", query);
    case BoardsEndpoints::getBacklogData:
        return url.path(u"/rest/greenhopper/1.0/xboard/plan/backlog/data.json").query(u"rapidViewId", query);
    }
    // Reached only for a value outside the enumerators; it gives the URL with no path added.
    return url;
}
