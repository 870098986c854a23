/*
 * Holds a board's backlog and sprints as one row of lists, with the backlog first, and answers
 * each event by emitting states built from them. A load has to come first: it sets the board, the
 * quick filters and the lists that the other events work on. Loads and filter taps read the lists
 * anew and share a generation counter, by which an older run notices that a newer one has taken
 * over. Changes to a single issue send their request first, then find the issue again in the lists
 * and alter it there. Card colours and extra fields come from a separate board-data answer and are
 * carried over to issues read later.
 */
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

#include "core/bloc/overloaded.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/jql.h"
#include "screens/board_screen/board_rules/board_filters_stored.h"
#include "screens/board_screen/board_rules/board_rules.h"

#include <QLoggingCategory>
#include <QTimeZone>

Q_LOGGING_CATEGORY(lcBacklog, "trelliq.backlog")

using namespace model;
using namespace board_rules;

namespace {

/// The board-data record of the issue among the records, by id.
const board_data::Issue *recordWithId(const QList<board_data::Issue> &records, qint64 id)
{
    // The record's id is optional, and an unset one equals no number, so records without an id are
    // passed over.
    for (const board_data::Issue &record : records)
        if (record.id == id)
            return &record;
    return nullptr;
}

// Writes into the shared issue itself, so every holder of the pointer sees the values. A null
// record clears both of them; callers that want to keep old values must check for the record
// first.
void takeCardValues(Issue &issue, const board_data::Issue *record)
{
    issue.color = record ? record->color : std::nullopt;
    issue.extraFields = record ? record->extraFields : std::nullopt;
}

} // namespace

// The callers are built from m_services, since the parameter has already been moved from. Members
// are initialised in the order of their declaration, so m_services has to be declared ahead of
// them.
BacklogBoardBloc::BacklogBoardBloc(Services services)
    : Bloc(BacklogBoardInitial{})
    , m_services(std::move(services))
    , m_agile(m_services.api)
    , m_older(m_services.api)
    , m_sprintCalls(m_services.api, QTimeZone::systemTimeZone())
    , m_votes(m_services.api)
    , m_watches(m_services.api)
    , m_issues(m_services.api)
{
}

QCoro::Task<> BacklogBoardBloc::onEvent(BacklogBoardEvent event)
{
    // The short lambdas must not gain a co_await: their captured `this` lives in the Overloaded
    // object, which is gone once the visit returns. Work that waits belongs in member coroutines,
    // which take their arguments by value and so keep them in their own frame.
    return std::visit(
        Overloaded{
            [this](GetBacklogBoardData e) { return load(std::move(e.board)); },
            [this](backlog::SelectFilter e) { return selectFilter(std::move(e.filter)); },
            [this](SearchBacklogText e) -> QCoro::Task<> {
                search(e.text);
                co_return;
            },
            [this](StartBacklogDragging e) -> QCoro::Task<> {
                m_draggedIssue = e.issue;
                emitLoaded({.isDragging = true});
                co_return;
            },
            [this](CancelBacklogDrag) -> QCoro::Task<> {
                // Only the drag ends here; the lists were not touched while dragging, so there is
                // nothing to put back.
                m_draggedIssue.reset();
                emitLoaded({.withSecondPaneIssue = true});
                co_return;
            },
            [this](SetBacklogSecondPane e) -> QCoro::Task<> {
                m_secondPaneIssue = e.issue;
                emitLoaded({.hasSecondPane = true, .withSecondPaneIssue = true});
                co_return;
            },
            [this](HideBacklogSecondPane) -> QCoro::Task<> {
                m_secondPaneIssue.reset();
                emitLoaded();
                co_return;
            },
            [this](ApplyBacklogDrag e) { return move(std::move(e.issue), std::move(e.sprint)); },
            [this](ApplyBacklogRanking e) { return rank(std::move(e)); },
            [this](AddOrRemoveFlagBacklog e) { return flag(std::move(e.issue)); },
            [this](DeleteIssueBacklog e) { return remove(std::move(e.issue)); },
            [this](VoteUnvoteBacklogIssue e) { return vote(std::move(e.issue)); },
            [this](WatchUnWatchBacklogIssue e) { return watch(std::move(e.issue)); },
            [this](EditBacklogIssue e) { return refresh(std::move(e.issue)); },
        },
        std::move(event));
}

// Gives -1 both before the first load and for a board without an id.
qint64 BacklogBoardBloc::boardId() const
{
    return m_board ? m_board->id.value_or(-1) : -1;
}

void BacklogBoardBloc::emitLoaded(BacklogShown shown)
{
    emitLoaded(shown, m_sprints);
}

// Builds a whole state from the members and the flags in `shown`; nothing carries over from the
// previous state. A flag left out therefore drops its part: the second pane's issue stays in
// m_secondPaneIssue but reaches the state only when asked for. The lists are a parameter of their
// own so that a search can show narrowed ones without storing them.
void BacklogBoardBloc::emitLoaded(BacklogShown shown, QList<Sprint> lists)
{
    BacklogBoardLoaded loaded;
    loaded.isDragging = shown.isDragging;
    loaded.sprints = std::move(lists);
    loaded.quickFilters = m_quickFilters;
    loaded.hasSecondPane = shown.hasSecondPane;
    if (shown.hasSecondPane && m_secondPaneIssue)
        loaded.secondPaneIssueKey = m_secondPaneIssue->key.value_or(QString());
    loaded.isLoading = shown.isLoading;
    loaded.draggedIssue = shown.isDragging ? m_draggedIssue : nullptr;
    loaded.message = std::move(shown.message);
    loaded.secondPaneIssue = shown.withSecondPaneIssue ? m_secondPaneIssue : nullptr;
    loaded.isLoadingSprints = shown.isLoadingSprints;
    loaded.boardId = boardId();
    loaded.failedLists = m_failedLists;
    emit(std::move(loaded));
}

// Turns the backlog's answer into an entry shaped like a sprint and puts it at index 0, where load
// expects it. After a failure the entry is still made, with no issues, so that its section exists
// to carry the message.
void BacklogBoardBloc::showBacklog(const Result<IssueList> &answer)
{
    // A backlog that could not be read is no empty backlog: its section says so.
    if (answer.isError())
        m_failedLists.insert(kBacklogId, answer.error().message);
    else
        m_failedLists.remove(kBacklogId);
    const IssueList page = answer.isError() ? IssueList{} : answer.value();
    Sprint entry{.id = kBacklogId, .name = QStringLiteral("Backlog")};
    entry = entry.copyWith(false, page.issues, page.total);
    // A filter change finds the old backlog entry here and replaces it, so there is never a second
    // one; after a load has swapped in the board's sprints, the entry is put in front of them.
    if (!m_sprints.isEmpty() && m_sprints.constFirst().id == kBacklogId)
        m_sprints[0] = entry;
    else
        m_sprints.prepend(entry);
}

QCoro::Task<> BacklogBoardBloc::load(Board board)
{
    // Each load or filter tap takes the next number. If this load holds 4 and a tap then raises
    // the counter to 5, the load sees 4 != 5 after its next wait and stops without emitting.
    const quint64 generation = ++m_generation;
    const auto superseded = [this, generation] { return generation != m_generation; };
    // The first load leaves the initial state standing; a later one replaces the shown lists with
    // the loading state.
    if (!std::holds_alternative<BacklogBoardInitial>(state()))
        emit(BacklogBoardLoading{});
    m_board = board;
    const qint64 id = board.id.value_or(-1);
    const QList<stored::BoardQuickFilter> storedFilters =
        co_await m_services.preferences.getBacklogRecentSelectedFilters(QString::number(id));
    if (superseded())
        co_return;
    const QString storedQuery = quickFilterQuery(fromStored(storedFilters));
    // All four calls are made before the first wait, so the requests overlap instead of queuing.
    // The backlog is asked for with the stored filters, before it is known whether the board still
    // has them.
    auto sprintsTask = m_agile.getBoardSprints(id, true);
    auto filtersTask = m_agile.getBoardQuickFilters(id);
    auto backlogTask = m_agile.getBacklogIssues(id, storedQuery);
    auto dataTask = m_older.getBacklogData(id);
    const auto sprints = co_await std::move(sprintsTask);
    const auto filters = co_await std::move(filtersTask);
    auto backlog = co_await std::move(backlogTask);
    const auto data = co_await std::move(dataTask);
    // No answer has been written to a member yet, so a superseded load leaves the newer run's
    // lists and filters alone.
    if (superseded())
        co_return;

    m_quickFilters = filters.isError() ? QList<BoardQuickFilter>() : markStored(filters.value().quickFilters, storedFilters);
    const QString query = quickFilterQuery(selectedFilters(m_quickFilters));
    // A stored filter the board no longer offers narrows nothing: ask again without it.
    if (!filters.isError() && query != storedQuery) {
        // With filters 3 and 5 stored and only 3 still on the board, the first answer was narrowed
        // by both; this one is narrowed by 3 alone.
        backlog = co_await m_agile.getBacklogIssues(id, query);
        if (superseded())
            co_return;
    }
    m_sprints = sprints.isError() ? QList<Sprint>() : sprints.value().values;
    // Has to come before showBacklog, which may enter the backlog's own failure; clearing
    // afterwards would lose it.
    m_failedLists.clear();
    if (!backlog.isError())
        m_issuesById = byId(backlog.value().issues);
    showBacklog(backlog);
    if (!data.isError()) {
        m_backlogData = data.value();
        if (!backlog.isError()) {
            // The backlog in the order of the board data, with its card values.
            QList<IssuePtr> ordered;
            // The records set the order and the answer sets the choice: records 7, 4, 9 and an
            // answer holding 4 and 7 give 7, 4. Record 9 finds no issue and is skipped. The values
            // land in the objects m_issuesById holds, where a later filter change looks them up.
            for (const board_data::Issue &record : m_backlogData->issues.value_or(QList<board_data::Issue>())) {
                if (const IssuePtr issue = m_issuesById.value(record.id.value_or(-1))) {
                    takeCardValues(*issue, &record);
                    ordered.append(issue);
                }
            }
            m_sprints[0] = m_sprints.at(0).copyWith(std::nullopt, ordered);
        }
    }
    // Shows the backlog at once, while the sprints' issues are still on their way.
    emitLoaded({.isLoadingSprints = true});
    if (co_await showSprintIssues(query, generation, true))
        emitLoaded();
}

// Fills every sprint's list for the given query and tells whether the run is still the current
// one; on false the caller must not emit. A load passes true, to take card values from the board
// data and remember the issues. A filter change passes false, and the newly read issues take their
// values from the remembered ones.
QCoro::Task<bool> BacklogBoardBloc::showSprintIssues(QString query, quint64 generation, bool addToIssuesById)
{
    // Every sprint gets its issues, also when the backlog's own request failed.
    QList<qint64> ids;
    // QCoro tasks start when called, so the requests run side by side. Waiting for them in the
    // same order keeps answers.at(i) matched to ids.at(i).
    std::vector<QCoro::Task<Result<IssueList>>> requests;
    for (const Sprint &sprint : std::as_const(m_sprints)) {
        if (sprint.id == kBacklogId)
            continue;
        ids.append(sprint.id.value_or(-1));
        requests.push_back(m_agile.getBoardIssuesForSprint(boardId(), query, sprint.id.value_or(-1)));
    }
    QList<Result<IssueList>> answers;
    for (auto &request : requests)
        answers.append(co_await std::move(request));
    if (generation != m_generation)
        co_return false;
    const QList<board_data::Issue> records =
        m_backlogData ? m_backlogData->issues.value_or(QList<board_data::Issue>()) : QList<board_data::Issue>();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Positions differ from request numbers because the backlog has no request: with the lists
        // backlog, 11, 12, request 0 belongs to index 1. The lookup passes a Sprint with only its
        // id set, so it counts on Sprint equality going by id.
        const qsizetype index = m_sprints.indexOf(Sprint{.id = ids.at(i)});
        if (index < 0)
            continue;
        // A sprint whose issues could not be read is no empty sprint: its section says so.
        if (answers.at(i).isError()) {
            m_failedLists.insert(ids.at(i), answers.at(i).error().message);
            // The sprint keeps whatever issues it held before.
            continue;
        }
        m_failedLists.remove(ids.at(i));
        const IssueList &page = answers.at(i).value();
        for (const IssuePtr &issue : page.issues) {
            if (addToIssuesById) {
                if (const board_data::Issue *record = recordWithId(records, numericId(*issue)))
                    takeCardValues(*issue, record);
                m_issuesById.insert(numericId(*issue), issue);
            } else if (const IssuePtr known = m_issuesById.value(numericId(*issue))) {
                issue->color = known->color;
                issue->extraFields = known->extraFields;
            }
        }
        m_sprints[index] = m_sprints.at(index).copyWith(std::nullopt, page.issues, page.total);
    }
    co_return true;
}

// Flips one quick filter, stores the new choice for the board and reads all lists again with it.
// The backlog is shown first and the sprints follow, as in a load.
QCoro::Task<> BacklogBoardBloc::selectFilter(BoardQuickFilter filter)
{
    const qsizetype index = m_quickFilters.indexOf(filter);
    if (index < 0) {
        emitLoaded({.withSecondPaneIssue = true});
        co_return;
    }
    // Raised only once the filter is known to be the board's, so a tap on an unknown one does not
    // stop a running load.
    const quint64 generation = ++m_generation;
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    // The new value is the opposite of what the event's filter says, so the event has to carry the
    // filter as it is currently shown.
    m_quickFilters[index] = filter.copyWith(!filter.isSelected);
    const QList<BoardQuickFilter> selected = selectedFilters(m_quickFilters);
    co_await m_services.preferences.setBacklogRecentSelectedFilter(QString::number(boardId()), toStored(selected));
    const QString query = quickFilterQuery(selected);
    const auto backlog = co_await m_agile.getBacklogIssues(boardId(), query);
    if (generation != m_generation)
        co_return;
    if (!backlog.isError()) {
        // The answer brings new issue objects; their colour and extra fields are copied from the
        // ones remembered by id. An issue not met before keeps what it came with.
        for (const IssuePtr &issue : backlog.value().issues)
            if (const IssuePtr known = m_issuesById.value(numericId(*issue))) {
                issue->color = known->color;
                issue->extraFields = known->extraFields;
            }
    }
    showBacklog(backlog);
    emitLoaded({.isLoadingSprints = true, .withSecondPaneIssue = true});
    if (co_await showSprintIssues(query, generation, false))
        emitLoaded({.withSecondPaneIssue = true});
}

void BacklogBoardBloc::search(const QString &text)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    // Narrowing works on a copy while m_sprints stays whole, so each search starts from all cards
    // and an empty text brings them all back.
    QList<Sprint> lists = m_sprints;
    if (!text.isEmpty()) {
        for (Sprint &list : lists) {
            QList<IssuePtr> matching;
            for (const IssuePtr &issue : list.issues.value_or(QList<IssuePtr>()))
                if (matchesSearch(*issue, text, Qt::CaseInsensitive))
                    matching.append(issue);
            list = list.copyWith(std::nullopt, matching);
        }
    }
    emitLoaded({.withSecondPaneIssue = true}, lists);
}

// Gives the list's index and the issue's place in it: {0, 2} is the third card of the backlog.
// {-1, -1} means it is in no list. A list without issues cannot match, so after an index of 0 or
// more callers may dereference that list's issues unchecked.
std::pair<int, int> BacklogBoardBloc::listOf(const Issue &issue) const
{
    for (int i = 0; i < m_sprints.size(); ++i) {
        const int position = positionOf(m_sprints.at(i).issues.value_or(QList<IssuePtr>()), issue);
        if (position >= 0)
            return {i, position};
    }
    return {-1, -1};
}

void BacklogBoardBloc::setList(int index, const QList<IssuePtr> &issues, OptInt total)
{
    Sprint copy = m_sprints.at(index).copyWith(std::nullopt, issues);
    // Assigned directly, so an unset total is stored as unset too.
    copy.totalIssueCount = total;
    m_sprints[index] = copy;
}

// Sends the issue to the target sprint and changes the lists only after the server agrees. The
// drag is over either way, so the dragged issue is dropped before the answer is looked at.
QCoro::Task<> BacklogBoardBloc::move(IssuePtr issue, Sprint target)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    // The issue is shared and may change during the wait; the copy keeps the lookup afterwards on
    // what was sent.
    const Issue moved = *issue;
    const auto answer = co_await m_sprintCalls.addIssueToSprint(moved, target);
    m_draggedIssue.reset();
    if (answer.isError()) {
        emitLoaded({.message = answer.error().message, .withSecondPaneIssue = true});
        co_return;
    }
    // The lists are found again: a load may have replaced them meanwhile.
    IssuePtr card = issue;
    if (const auto [from, position] = listOf(moved); from >= 0) {
        // The list's own object moves on, since a load meanwhile may have replaced the one from
        // the event.
        card = m_sprints.at(from).issues->at(position);
        setList(from, withoutIssue(*m_sprints.at(from).issues, moved), m_sprints.at(from).totalIssueCount.value_or(0) - 1);
    }
    // The card goes on top. With totals of 12 and 5, the move leaves 11 and 6; within one list the
    // total ends as it began. If the target is no longer among the lists, the card just leaves its
    // old one.
    if (const qsizetype into = m_sprints.indexOf(target); into >= 0) {
        QList<IssuePtr> issues = m_sprints.at(into).issues.value_or(QList<IssuePtr>());
        issues.prepend(card);
        setList(int(into), issues, m_sprints.at(into).totalIssueCount.value_or(0) + 1);
    }
    emitLoaded({.withSecondPaneIssue = true});
}

// Ranks a card within its own list, relative to an anchor or to the top or bottom. The neighbours
// are worked out before the request, and the same ones then reorder the list once the server has
// accepted.
QCoro::Task<> BacklogBoardBloc::rank(ApplyBacklogRanking event)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const auto [list, position] = event.issue ? listOf(*event.issue) : std::pair{-1, -1};
    const QList<IssuePtr> issues = list >= 0 ? *m_sprints.at(list).issues : QList<IssuePtr>();
    // An anchor outside the card's list would rank it against another list: nothing moves.
    if (list < 0 || (event.anchorIssue && positionOf(issues, *event.anchorIssue) < 0)) {
        emitLoaded();
        co_return;
    }
    // The id is kept because an index may point to another list after a load.
    const qint64 listId = m_sprints.at(list).id.value_or(-1);
    const RankReferences references = rankReferences(issues, event.anchorIssue, event.moveToTop, event.moveToBottom);
    // The arguments are made in statements of their own: GCC 12 miscompiles temporaries built
    // inside a co_await expression.
    const QList<Issue> moved{*event.issue};
    const std::optional<Issue> after = references.after ? std::optional<Issue>(*references.after) : std::nullopt;
    const std::optional<Issue> before = references.before ? std::optional<Issue>(*references.before) : std::nullopt;
    const OptInt rankField = m_backlogData ? m_backlogData->rankCustomFieldId : std::nullopt;
    const auto ranked = co_await m_agile.rankIssue(moved, after, before, rankField);
    // The list is found again after the answer: a load may have replaced it.
    const qsizetype now = ranked.isError() ? -1 : m_sprints.indexOf(Sprint{.id = listId});
    if (now >= 0) {
        const Sprint &current = m_sprints.at(now);
        if (const auto reordered = rankedList(current.issues.value_or(QList<IssuePtr>()), event.issue, references))
            setList(int(now), *reordered, current.totalIssueCount);
    }
    emitLoaded();
}

// Adds or removes the flag, depending on whether the issue carries one when the event arrives. A
// failure is logged, and the state that follows has no message.
QCoro::Task<> BacklogBoardBloc::flag(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const bool flagged = issue->fields && issue->fields->flagged.value_or(false);
    const Issue sent = *issue;
    // Starts empty so that either branch can fill it from its own call.
    std::optional<Result<Nothing>> answer;
    if (flagged)
        answer.emplace(co_await m_agile.removeFlag(sent));
    else
        answer.emplace(co_await m_agile.addFlag(sent));
    if (answer->isError()) {
        qCDebug(lcBacklog).noquote() << "e : " + answer->error().message;
    } else if (const auto [list, position] = listOf(sent); list >= 0) {
        const IssuePtr &held = m_sprints.at(list).issues->at(position);
        if (held->fields)
            held->fields->flagged = !held->fields->flagged.value_or(false);
    }
    emitLoaded({.withSecondPaneIssue = true});
}

// The card leaves its list, and the total drops by one, only after the server has deleted the
// issue; on failure the lists stay and the state carries the message.
QCoro::Task<> BacklogBoardBloc::remove(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const Issue removed = *issue;
    const auto answer = co_await m_issues.deleteIssue(removed.key.value_or(QString()));
    if (answer.isError()) {
        emitLoaded({.message = answer.error().message, .withSecondPaneIssue = true});
        co_return;
    }
    if (const auto [list, position] = listOf(removed); list >= 0)
        setList(list, withoutIssue(*m_sprints.at(list).issues, removed), m_sprints.at(list).totalIssueCount.value_or(0) - 1);
    emitLoaded({.withSecondPaneIssue = true});
}

QCoro::Task<> BacklogBoardBloc::vote(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const bool voted = issue->fields && issue->fields->votes && issue->fields->votes->hasVoted.value_or(false);
    const Issue sent = *issue;
    const auto answer = co_await m_votes.voteUnvoteForAnIssue(voted, sent.key.value_or(QString()));
    if (!answer.isError()) {
        if (const auto [list, position] = listOf(sent); list >= 0) {
            const IssuePtr &held = m_sprints.at(list).issues->at(position);
            // The held issue is changed in place, so no list is rebuilt. The value comes from the
            // vote read before the request, not from what the list holds now.
            if (held->fields && held->fields->votes)
                held->fields->votes = held->fields->votes->copyWith(!voted);
        }
    }
    emitLoaded({.withSecondPaneIssue = true});
}

QCoro::Task<> BacklogBoardBloc::watch(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const bool watching =
        issue->fields && issue->fields->watches && issue->fields->watches->isWatching.value_or(false);
    const Issue sent = *issue;
    const QString key = sent.key.value_or(QString());
    // The function may be unset, and calling an empty std::function would throw.
    const QString user = m_services.watcher ? m_services.watcher() : QString();
    std::optional<Result<Nothing>> answer;
    if (watching)
        answer.emplace(co_await m_watches.removeWatcher(key, user));
    else
        answer.emplace(co_await m_watches.addWatcher(key, user));
    if (!answer->isError()) {
        if (const auto [list, position] = listOf(sent); list >= 0) {
            const IssuePtr &held = m_sprints.at(list).issues->at(position);
            if (held->fields && held->fields->watches)
                held->fields->watches = held->fields->watches->copyWith(!watching);
        }
    }
    emitLoaded({.withSecondPaneIssue = true});
}

// Reads one edited issue again and puts it back at its old place, leaving the list's order and
// total as they are. Two requests are needed: the search brings the issue, the board data its card
// values. If the search fails, the lists stay untouched.
QCoro::Task<> BacklogBoardBloc::refresh(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .withSecondPaneIssue = true});
    const Issue edited = *issue;
    auto dataTask = m_older.getBacklogData(boardId());
    auto searchTask = m_issues.getIssues(QStringLiteral("key in (") + Jql::quote(edited.key.value_or(QString())) + u')',
                                         IssueSearchPage{.maxResults = 1, .startAt = 0});
    const auto data = co_await std::move(dataTask);
    const auto found = co_await std::move(searchTask);
    std::optional<board_data::Issue> record;
    if (!data.isError())
        for (const board_data::Issue &candidate : data.value().issues.value_or(QList<board_data::Issue>()))
            if (candidate.key == edited.key) {
                record = candidate;
                break;
            }
    if (!found.isError()) {
        if (const auto [list, position] = listOf(edited); list >= 0) {
            QList<IssuePtr> issues = *m_sprints.at(list).issues;
            // A search that succeeds but finds nothing keeps the held issue, so constFirst is
            // never called on an empty list.
            const IssuePtr fresh = found.value().issues.isEmpty() ? issues.at(position) : found.value().issues.constFirst();
            takeCardValues(*fresh, record ? &*record : nullptr);
            issues[position] = fresh;
            setList(list, issues, m_sprints.at(list).totalIssueCount);
        }
    }
    emitLoaded({.withSecondPaneIssue = true});
}
