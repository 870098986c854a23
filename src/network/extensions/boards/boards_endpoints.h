#pragma once

#include <QString>

/// The older board resources ("/rest/greenhopper/1.0") and the board menu.
enum class BoardsEndpoints {
    getRecentBoards,
    getBoards,
    getBoardData,
    getBacklogData,
};

/// The member's URL; `query` (the board id of the board and backlog data) is
/// percent-encoded.
QString getStringRepresentation(BoardsEndpoints endpoint, const QString &baseUrl, const QString &query = {});
