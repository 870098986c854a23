/*
 * Builds the address for each board endpoint by appending path parts and query values to one
 * RestUrl, which converts to the returned string. The helpers take and return that same object by
 * reference, so calls nest and chain, and the order of the calls is the order of the parts. Values
 * that an endpoint does not use are ignored.
 */
#include "network/extensions/boards/boards_revamp_endpoints.h"

#include "network/extensions/rest_url.h"

namespace {

constexpr qint64 kBoardIssuesPageSize = 200;

// An empty JQL adds no parameter at all.
RestUrl &withJql(RestUrl &url, const QString &jql)
{
    return jql.isEmpty() ? url : url.query(u"jql", jql);
}

// A further page of a list; the first page carries no offset.
RestUrl &furtherPage(RestUrl &url, qint64 startAt)
{
    return startAt > 0 ? url.query(u"startAt", startAt) : url;
}

// A missing id still adds a segment, handed over as an empty optional, so the path parts after it
// are appended either way.
RestUrl &segment(RestUrl &url, const std::optional<qint64> &value)
{
    return value ? url.segment(*value) : url.segment(std::optional<QString>());
}

} // namespace

QString getStringRepresentation(BoardsRevampEndpoints endpoint, const QString &baseUrl,
                                const BoardsRevampValues &values)
{
    RestUrl url(baseUrl);
    // Appends to the shared url, so it may run only once per address; a second call would repeat
    // the board path.
    const auto board = [&]() -> RestUrl & { return segment(url.path(u"/rest/agile/1.0/board/"), values.boardId); };
    switch (endpoint) {
    case BoardsRevampEndpoints::getBoardConfiguration:
        return board().path(u"/configuration");
    case BoardsRevampEndpoints::getAllQuickFilters:
        // Data center names the board in the query, other environments in the path.
        if (values.environmentType == EnvironmentType::dataCenter) {
            url.path(u"/rest/greenhopper/1.0/xboard/config.json");
            return values.boardId ? url.query(u"rapidViewId", *values.boardId)
                                  : url.query(u"rapidViewId", std::optional<QString>());
        }
        return board().path(u"/quickfilter");
    case BoardsRevampEndpoints::getBacklogIssues:
        return furtherPage(withJql(board().path(u"/backlog"), values.jql), values.startAt);
    case BoardsRevampEndpoints::getEpics:
        return furtherPage(board().path(u"/epic"), values.startAt);
    case BoardsRevampEndpoints::getSprints:
        return board().path(u"/sprint").fixedQuery(values.isBacklog ? u"state=active,future" : u"state=active");
    case BoardsRevampEndpoints::getBoardIssuesForSprint:
        return furtherPage(withJql(segment(board().path(u"/sprint/"), values.sprintId).path(u"/issue"), values.jql),
                    values.startAt);
    case BoardsRevampEndpoints::addFlag:
    case BoardsRevampEndpoints::removeFlag:
        return url.path(u"/rest/greenhopper/1.0/xboard/issue/flag/flag.json");
    case BoardsRevampEndpoints::rankIssue:
        return url.path(u"/rest/agile/1.0/issue/rank");
    case BoardsRevampEndpoints::checkIfBoardIsScrum:
        return board().path(u"/sprint");
    case BoardsRevampEndpoints::issueTransitions:
        return url.path(u"/rest/greenhopper/1.0/xboard/issue/transitions.json").query(u"issueId", values.issueId);
    case BoardsRevampEndpoints::getTransitionsIssueDestinations:
        return url.path(u"/rest/api/2/issue/")
            .segment(values.issueId)
            .path(u"/transitions")
            .fixedQuery(u"expand=transitions.fields");
    case BoardsRevampEndpoints::getBoardsForProject:
        return furtherPage(url.path(u"/rest/agile/1.0/board").query(u"projectKeyOrId", values.projectKey), values.startAt);
    case BoardsRevampEndpoints::getBoardIssues: {
        // The returned reference can be dropped, as url itself has been changed.
        furtherPage(board().path(u"/issue").query(u"maxResults", kBoardIssuesPageSize), values.startAt);
        // The match is exact. A scrum board with JQL "priority = High" asks for "sprint in
        // openSprints() and priority = High"; another type sends the JQL alone.
        const bool scrum = values.boardType == QStringLiteral("scrum");
        QString jql = scrum ? QStringLiteral("sprint in openSprints()") : QString();
        if (!values.jql.isEmpty())
            jql += scrum ? QStringLiteral(" and ") + values.jql : values.jql;
        // A kanban board without JQL ends its query in the ampersand.
        return jql.isEmpty() ? url.toString() + QLatin1Char('&') : url.query(u"jql", jql).toString();
    }
    }
    return url;
}
