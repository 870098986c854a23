#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/boards/boards_revamp_api_calls.h"
#include "network/extensions/issues/votes_api_calls.h"
#include "network/extensions/issues/watches_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_event.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_state.h"
#include "screens/issues_list_screen/issue_list_remote_service.h"

#include <QHash>

#include <functional>
#include <optional>

class SharedPreferenceWrapper;

/// What one loaded backlog state shows beside the lists.
struct BacklogShown
{
    bool isDragging = false;
    bool hasSecondPane = false;
    bool isLoading = false;
    std::optional<QString> message{};
    bool isLoadingSprints = false;
    /// Whether the state carries the second pane's issue.
    bool withSecondPaneIssue = false;
};

/// A board's backlog, app-wide: the Backlog entry and the active and future sprints with the first
/// page of their issues and their totals, the quick filters chosen per board, the search, and the
/// moves and actions of cards. Of two loads or filter choices, the later one alone writes the
/// lists.
class BacklogBoardBloc : public Bloc<BacklogBoardEvent, BacklogBoardState>
{
public:
    struct Services
    {
        ApiService &api;
        SharedPreferenceWrapper &preferences;
        /// Who watches: the account id on Cloud, the user name on Data Center.
        std::function<QString()> watcher;
    };

    static constexpr qint64 kBacklogId = model::Sprint::kBacklogId;

    explicit BacklogBoardBloc(Services services);

    /// The board of the last load; none before the first.
    const std::optional<model::Board> &shownBoard() const { return m_board; }

protected:
    ~BacklogBoardBloc() override = default;

    QCoro::Task<> onEvent(BacklogBoardEvent event) override;

private:
    QCoro::Task<> load(model::Board board);
    QCoro::Task<> selectFilter(model::BoardQuickFilter filter);
    void search(const QString &text);
    QCoro::Task<> move(model::IssuePtr issue, model::Sprint target);
    QCoro::Task<> rank(ApplyBacklogRanking event);
    QCoro::Task<> flag(model::IssuePtr issue);
    QCoro::Task<> remove(model::IssuePtr issue);
    QCoro::Task<> vote(model::IssuePtr issue);
    QCoro::Task<> watch(model::IssuePtr issue);
    QCoro::Task<> refresh(model::IssuePtr issue);

    /// Puts the backlog page into the Backlog entry, first in the lists; a read that failed
    /// leaves the entry empty and marked with the site's message.
    void showBacklog(const Result<model::IssueList> &answer);
    /// Asks for every sprint's issues with the query, together, and shows each answer; false when
    /// a newer load or filter choice took over meanwhile.
    QCoro::Task<bool> showSprintIssues(QString query, quint64 generation, bool addToIssuesById);
    /// The list holding the issue and its position there; -1 when none does.
    std::pair<int, int> listOf(const model::Issue &issue) const;
    /// Replaces list `index` by a copy with these issues and count.
    void setList(int index, const QList<model::IssuePtr> &issues, model::OptInt total);
    qint64 boardId() const;
    void emitLoaded(BacklogShown shown = {});
    void emitLoaded(BacklogShown shown, QList<model::Sprint> lists);

    Services m_services;
    BoardsRevampApiCalls m_agile;
    BoardsApiCalls m_older;
    SprintsApiCalls m_sprintCalls;
    VotesApiCalls m_votes;
    WatchesApiCalls m_watches;
    IssueListScreenRemoteService m_issues;

    std::optional<model::Board> m_board;
    QList<model::Sprint> m_sprints;
    QList<model::BoardQuickFilter> m_quickFilters;
    QHash<qint64, QString> m_failedLists;
    QHash<qint64, model::IssuePtr> m_issuesById;
    std::optional<model::BacklogDataResponse> m_backlogData;
    model::IssuePtr m_draggedIssue;
    model::IssuePtr m_secondPaneIssue;
    /// Bumped by every load and filter choice: an older one's late answers are dropped.
    quint64 m_generation = 0;
};
