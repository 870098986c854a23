#pragma once

#include "core/bloc/bloc.h"
#include "model/boards/board_configuration.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/boards/boards_revamp_api_calls.h"
#include "network/extensions/issues/votes_api_calls.h"
#include "network/extensions/issues/watches_api_calls.h"
#include "network/extensions/transitions/transitions_api_calls.h"
#include "screens/board_screen/active_boards/bloc/board_screen_event.h"
#include "screens/board_screen/active_boards/bloc/board_screen_state.h"
#include "screens/issues_list_screen/issue_list_remote_service.h"

#include <QHash>

#include <functional>
#include <optional>

class SharedPreferenceWrapper;

/// What one loaded state shows beside the board's lists.
struct BoardScreenShown
{
    bool isLoading = false;
    bool isDragging = false;
    model::IssuePtr draggedIssue{};
    std::optional<model::Transitions> transition{};
    std::optional<QString> message{};
    bool hasSecondPane = false;
    QString secondPaneIssueKey{};
};

/// The active board, app-wide: its columns, active sprints, quick filters and issues placed by
/// status, the sprint and filters chosen per board, the card search and the moves and actions of
/// cards. Of two loads, sprint or filter choices, the later one alone writes the columns; of two
/// drags, the later one alone marks drop targets.
class BoardScreenBloc : public Bloc<BoardScreenEvent, BoardScreenState>
{
public:
    struct Services
    {
        ApiService &api;
        SharedPreferenceWrapper &preferences;
        /// Who watches: the account id on Cloud, the user name on Data Center.
        std::function<QString()> watcher;
    };

    /// The all-sprints entry's id, also the stored sprint when none was chosen.
    static constexpr qint64 kAllSprints = -1;

    explicit BoardScreenBloc(Services services);

    /// The board of the last load; none before the first.
    const std::optional<model::Board> &shownBoard() const { return m_board; }

protected:
    ~BoardScreenBloc() override = default;

    QCoro::Task<> onEvent(BoardScreenEvent event) override;

private:
    QCoro::Task<> load(model::Board board);
    QCoro::Task<> selectSprint(model::Sprint sprint);
    QCoro::Task<> selectFilter(model::BoardQuickFilter filter);
    void search(const QString &text);
    QCoro::Task<> startDragging(model::IssuePtr issue);
    void cancelDrag();
    QCoro::Task<> applyTransition(board::ApplyTransition event);
    void completeTransition();
    QCoro::Task<> rank(board::ApplyRanking event);
    QCoro::Task<> flag(model::IssuePtr issue);
    QCoro::Task<> remove(model::IssuePtr issue);
    QCoro::Task<> vote(model::IssuePtr issue);
    QCoro::Task<> watch(model::IssuePtr issue);
    QCoro::Task<> refresh(model::IssuePtr issue);

    /// The issues of the chosen sprint (or the whole board), placed; false when a newer choice
    /// took over meanwhile.
    QCoro::Task<bool> showIssuesOf(qint64 sprintId, QString query, quint64 generation);
    /// Moves the card to the front of the column equal to `column`, with the transition's status;
    /// reloads the board when the column is gone.
    void moveCard(model::IssuePtr card, const model::BoardColumn &column, const model::Transitions &transition);
    /// The issue record the columns hold for `issue`, or nullptr.
    model::IssuePtr heldIssue(const model::Issue &issue) const;
    void reload();
    qint64 boardId() const;
    void emitLoaded(BoardScreenShown shown = {});
    void emitLoaded(BoardScreenShown shown, QList<model::BoardColumn> columns);

    Services m_services;
    BoardsRevampApiCalls m_agile;
    BoardsApiCalls m_older;
    TransitionsApiCalls m_transitions;
    VotesApiCalls m_votes;
    WatchesApiCalls m_watches;
    IssueListScreenRemoteService m_issues;

    std::optional<model::Board> m_board;
    std::optional<model::BoardConfiguration> m_configuration;
    /// The configuration's columns with statuses; empty without a configuration.
    QList<model::BoardColumn> m_columns;
    QList<model::Sprint> m_sprints;
    QList<model::BoardQuickFilter> m_quickFilters;
    std::optional<model::IssueList> m_boardIssues;
    QHash<qint64, model::IssuePtr> m_issuesById;
    model::IssuePtr m_draggedIssue;
    QList<model::Transitions> m_issueTransitions;
    std::optional<model::Transitions> m_pendingTransition;
    std::optional<model::BoardColumn> m_pendingColumn;
    /// Bumped by every load, sprint and filter choice: an older one's late answers are dropped.
    quint64 m_issuesGeneration = 0;
    /// Bumped by every drag start and load.
    quint64 m_dragGeneration = 0;
};
