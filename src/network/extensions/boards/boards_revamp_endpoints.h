#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The agile board resources ("/rest/agile/1.0") with the flag and transition
/// resources of the board screen.
enum class BoardsRevampEndpoints {
    getBoardConfiguration,
    getAllQuickFilters,
    getBacklogIssues,
    getEpics,
    getSprints,
    getBoardIssuesForSprint,
    addFlag,
    removeFlag,
    rankIssue,
    checkIfBoardIsScrum,
    issueTransitions,
    getTransitionsIssueDestinations,
    getBoardsForProject,
    getBoardIssues,
};

/// The values a member may carry; each is percent-encoded where it is put.
struct BoardsRevampValues
{
    std::optional<qint64> boardId;
    EnvironmentType environmentType = EnvironmentType::dataCenter;
    bool isBacklog = false;
    /// The issue's id (transitions).
    std::optional<QString> issueId;
    QString jql;
    /// The project's key (boards of a project).
    std::optional<QString> projectKey;
    std::optional<qint64> sprintId;
    /// The board's type (issues of a board): a scrum board shows its open sprints.
    std::optional<QString> boardType;
    /// The offset of a further page of a list (issues, backlog, sprint issues, epics).
    qint64 startAt = 0;
};

QString getStringRepresentation(BoardsRevampEndpoints endpoint, const QString &baseUrl,
                                const BoardsRevampValues &values = {});
