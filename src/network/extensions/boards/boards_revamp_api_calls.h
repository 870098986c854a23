#pragma once

#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include "model/boards/board.h"
#include "model/boards/board_configuration.h"
#include "model/boards/board_quick_filters_response.h"
#include "model/boards/boards_response.h"
#include "model/boards/epics_response.h"
#include "model/boards/sprints_response.h"
#include "model/issue.h"
#include "model/issue_list.h"
#include "model/project.h"
#include "model/transition_destination_response.h"

#include <QCoroTask>

#include <optional>

class ApiService;
enum class BoardsRevampEndpoints;
struct BoardsRevampValues;

/// The agile board resources with the flag, rank and transition resources
/// the board screen needs.
class BoardsRevampApiCalls
{
public:
    explicit BoardsRevampApiCalls(ApiService &api);

    /// Every issue of the board, page after page of 200; on a scrum board the
    /// issues of its open sprints. The JQL (may be empty) narrows them.
    QCoro::Task<Result<model::IssueList>> getBoardIssues(model::Board board, QString jql);
    /// Every issue of the sprint, and of the backlog, page after page.
    QCoro::Task<Result<model::IssueList>> getBoardIssuesForSprint(qint64 boardId, QString jql, qint64 sprintId);
    QCoro::Task<Result<model::IssueList>> getBacklogIssues(qint64 boardId, QString jql);
    QCoro::Task<Result<model::BoardQuickFiltersResponse>> getBoardQuickFilters(qint64 boardId);
    /// The active sprints; with isBacklog the future ones too.
    QCoro::Task<Result<model::SprintsResponse>> getBoardSprints(qint64 boardId, bool isBacklog = false);
    /// The value side means the board has sprints, the error side that it has none.
    QCoro::Task<Result<model::SprintsResponse>> checkIfBoardIsScrum(qint64 boardId);
    /// Every epic of the board, page after page.
    QCoro::Task<Result<model::EpicsResponse>> getBoardEpics(qint64 boardId);
    QCoro::Task<Result<model::BoardConfiguration>> getBoardConfiguration(qint64 boardId);
    /// Every board of the project, page after page.
    QCoro::Task<Result<model::BoardsResponse>> getBoardsForProject(model::Project project);
    QCoro::Task<Result<model::TransitionDestinationResponse>> getBoardIssueTransitions(model::Issue issue);
    QCoro::Task<Result<model::TransitionDestinationResponse>> getTransitionsIssueDestinations(model::Issue issue);
    QCoro::Task<Result<Nothing>> addFlag(model::Issue issue);
    QCoro::Task<Result<Nothing>> removeFlag(model::Issue issue);
    /// Ranks the issues after the one given, else before the one given; without a rank field the
    /// body names none (null). An answer of several entries fails when one of them failed.
    QCoro::Task<Result<Nothing>> rankIssue(QList<model::Issue> issues, std::optional<model::Issue> rankAfter,
                                           std::optional<model::Issue> rankBefore,
                                           std::optional<qint64> rankCustomFieldId);

private:
    /// Every page of an agile list, the first without paging parameters.
    template<typename Page>
    QCoro::Task<Result<Page>> allPages(BoardsRevampEndpoints endpoint, BoardsRevampValues values);
    QCoro::Task<Result<model::IssueList>> allIssues(BoardsRevampEndpoints endpoint, BoardsRevampValues values);
    QCoro::Task<Result<model::IssueList>> getIssues(QString url);
    QCoro::Task<Result<Nothing>> setFlag(model::Issue issue, bool flag);

    ApiService &m_api;
};
