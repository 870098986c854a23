/*
 * Runs the active board: a load fetches its configuration, sprints, quick filters, issues and card
 * colours, and later events change the columns held and emit them again. Two counters sort out
 * overlapping work: m_issuesGeneration goes up with a load, a sprint or a filter choice,
 * m_dragGeneration with a load, a drag or its cancelling, and work that finds its number outdated
 * drops its answer. Actions on an issue ask the site first and look the card up again afterwards.
 * A transition with a view takes two events: applyTransition keeps it, completeTransition moves
 * the card.
 */
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"

#include "core/bloc/overloaded.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/jql.h"
#include "screens/board_screen/board_rules/board_filters_stored.h"
#include "screens/board_screen/board_rules/board_rules.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBoardScreen, "trelliq.board")

using namespace model;
using namespace board_rules;

namespace {

// Text for the log, with "null" for what the board lacks.
QString describe(const Board &board)
{
    return QStringLiteral("Board(id: %1, name: %2, type: %3)")
        .arg(board.id ? QString::number(*board.id) : QStringLiteral("null"), board.name.value_or(QStringLiteral("null")),
             board.type.value_or(QStringLiteral("null")));
}

} // namespace

// Members are initialised in the order of their declaration, so m_services has to be declared
// before the API callers that read its api.
BoardScreenBloc::BoardScreenBloc(Services services)
    : Bloc(BoardScreenInitial{})
    , m_services(std::move(services))
    , m_agile(m_services.api)
    , m_older(m_services.api)
    , m_transitions(m_services.api)
    , m_votes(m_services.api)
    , m_watches(m_services.api)
    , m_issues(m_services.api)
{
}

QCoro::Task<> BoardScreenBloc::onEvent(BoardScreenEvent event)
{
    // The lambdas that are coroutines themselves must not await anything: the closure holding
    // `this` is a temporary that is gone once visit returns. Work that waits belongs in a member
    // coroutine, which gets its part of the event by value.
    return std::visit(
        Overloaded{
            [this](board::GetBoardData e) { return load(std::move(e.board)); },
            [this](board::SelectSprint e) { return selectSprint(std::move(e.sprint)); },
            [this](board::SelectFilter e) { return selectFilter(std::move(e.filter)); },
            [this](board::SearchText e) -> QCoro::Task<> {
                search(e.text);
                co_return;
            },
            [this](board::SetSecondPane e) -> QCoro::Task<> {
                emitLoaded({.hasSecondPane = true, .secondPaneIssueKey = e.issueKey});
                co_return;
            },
            [this](board::HideSecondPane) -> QCoro::Task<> {
                emitLoaded();
                co_return;
            },
            [this](board::StartDragging e) { return startDragging(std::move(e.issue)); },
            [this](board::StopDragging) -> QCoro::Task<> {
                reload();
                co_return;
            },
            [this](board::CancelDrag) -> QCoro::Task<> {
                cancelDrag();
                co_return;
            },
            [this](board::ApplyTransition e) { return applyTransition(std::move(e)); },
            [this](board::CompleteTransition) -> QCoro::Task<> {
                completeTransition();
                co_return;
            },
            [this](board::ApplyRanking e) { return rank(std::move(e)); },
            [this](board::AddOrRemoveFlag e) { return flag(std::move(e.issue)); },
            [this](board::DeleteIssue e) { return remove(std::move(e.issue)); },
            [this](board::EditIssue e) { return refresh(std::move(e.issue)); },
            [this](board::WatchUnWatchIssue e) { return watch(std::move(e.issue)); },
            [this](board::VoteUnvoteIssue e) { return vote(std::move(e.issue)); },
        },
        std::move(event));
}

qint64 BoardScreenBloc::boardId() const
{
    // A missing board and a board without an id both give -1.
    return m_board ? m_board->id.value_or(-1) : -1;
}

// What `shown` carries holds for this one state. The next state starts from the defaults again,
// which is how a bare emitLoaded() closes the second pane or ends the loading mark.
void BoardScreenBloc::emitLoaded(BoardScreenShown shown)
{
    emitLoaded(std::move(shown), m_columns);
}

// The columns are a parameter so that a search can show fewer cards while m_columns keeps them
// all.
void BoardScreenBloc::emitLoaded(BoardScreenShown shown, QList<BoardColumn> columns)
{
    BoardScreenLoaded loaded;
    loaded.columns = std::move(columns);
    loaded.quickFilters = m_quickFilters;
    loaded.sprints = m_sprints;
    loaded.isLoading = shown.isLoading;
    loaded.isDragging = shown.isDragging;
    loaded.draggedIssue = std::move(shown.draggedIssue);
    loaded.transition = std::move(shown.transition);
    loaded.message = std::move(shown.message);
    loaded.hasSecondPane = shown.hasSecondPane;
    loaded.secondPaneIssueKey = std::move(shown.secondPaneIssueKey);
    emit(std::move(loaded));
}

void BoardScreenBloc::reload()
{
    // The load waits for the site, so a caller must not count on fresh columns when this returns.
    add(board::GetBoardData{m_board.value_or(Board{})});
}

QCoro::Task<> BoardScreenBloc::load(Board opening)
{
    // Raising both counters first makes every sprint, filter and drag answer still under way
    // outdated: a selectSprint that holds 4 stops once this load has made it 5.
    const quint64 generation = ++m_issuesGeneration;
    ++m_dragGeneration;
    const auto superseded = [this, generation] { return generation != m_issuesGeneration; };
    qCDebug(lcBoardScreen).noquote() << "event.board : " + describe(opening);
    emit(BoardScreenLoading{});
    // Set before the first wait, so that boardId() already names the new board for events that
    // come in meanwhile.
    m_board = opening;
    const qint64 id = opening.id.value_or(-1);
    Board board = opening;
    // A board without an id has no sprints to ask for.
    if (board.type == QStringLiteral("simple") && opening.id) {
        // A successful answer is what makes the board scrum. After a failed one it stays "simple"
        // and is loaded without sprints.
        const auto check = co_await m_agile.checkIfBoardIsScrum(id);
        if (!check.isError())
            board = board.copyWith(QStringLiteral("scrum"));
    }
    if (superseded())
        co_return;
    // The type found is kept with the board, so a reload passes "scrum" and skips the check above.
    m_board = board;

    const QString key = QString::number(id);
    const stored::Sprint storedSprint = co_await m_services.preferences.getRecentSelectedSprint(key);
    const QList<stored::BoardQuickFilter> storedFilters =
        co_await m_services.preferences.getActiveBoardsRecentSelectedFilters(key);
    if (superseded())
        co_return;
    // The issues are first asked for with the filters as stored, before the board's own filters
    // are known, so that this request can run beside the others.
    const QString storedQuery = quickFilterQuery(fromStored(storedFilters));

    const bool scrum = board.type == QStringLiteral("scrum");
    auto configurationTask = m_agile.getBoardConfiguration(id);
    // Empty means the sprints were not asked for, which is different from a request that failed.
    std::optional<QCoro::Task<Result<SprintsResponse>>> sprintsTask;
    if (scrum)
        sprintsTask.emplace(m_agile.getBoardSprints(id));
    auto filtersTask = m_agile.getBoardQuickFilters(id);
    auto issuesTask = m_agile.getBoardIssues(board, storedQuery);
    // All tasks are created before the first one is awaited; awaiting each where it is made would
    // run the requests one after another.
    auto dataTask = m_older.getBoardData(id);
    const auto configuration = co_await std::move(configurationTask);
    std::optional<Result<SprintsResponse>> sprints;
    if (sprintsTask)
        sprints.emplace(co_await std::move(*sprintsTask));
    const auto filters = co_await std::move(filtersTask);
    auto issues = co_await std::move(issuesTask);
    const auto data = co_await std::move(dataTask);
    // The lists shown are first written past this point, so an outdated load leaves those of the
    // newer one alone.
    if (superseded())
        co_return;

    if (configuration.isError()) {
        qCDebug(lcBoardScreen).noquote() << "e 1 : " + configuration.error().message;
        m_configuration.reset();
        m_columns.clear();
    } else {
        m_configuration = configuration.value();
        // A reference into m_configuration: dropping the columns without statuses changes the
        // configuration held as well as m_columns.
        QList<BoardColumn> &columns = m_configuration->columnConfig.columns;
        columns.removeIf([](const BoardColumn &column) { return column.statuses.isEmpty(); });
        m_columns = columns;
    }

    m_sprints.clear();
    if (sprints && sprints->isError()) {
        qCDebug(lcBoardScreen).noquote() << "e 2 : " + sprints->error().message;
    } else if (sprints && !sprints->value().values.isEmpty()) {
        m_sprints = sprints->value().values;
        // Two sprints give three entries, with "allSprints" in front. A board without sprints
        // keeps an empty list and gets no such entry.
        m_sprints.prepend(Sprint{.id = kAllSprints, .name = QStringLiteral("allSprints")});
    }

    if (filters.isError()) {
        qCDebug(lcBoardScreen).noquote() << "e 3 : " + filters.error().message;
        m_quickFilters.clear();
    } else {
        m_quickFilters = markStored(filters.value().quickFilters, storedFilters);
        // A stored filter the board no longer offers narrows nothing: ask again without it.
        const QString query = quickFilterQuery(selectedFilters(m_quickFilters));
        // With A and B stored and just A still offered the queries differ and the issues are
        // fetched a second time. With equal queries the first answer serves.
        if (query != storedQuery) {
            issues = co_await m_agile.getBoardIssues(board, query);
            if (superseded())
                co_return;
        }
    }

    if (issues.isError()) {
        qCDebug(lcBoardScreen).noquote() << "e 5 : " + issues.error().message;
        m_boardIssues.reset();
        m_issuesById.clear();
    } else {
        m_boardIssues = issues.value();
        m_issuesById = byId(m_boardIssues->issues);
    }

    if (data.isError()) {
        qCDebug(lcBoardScreen).noquote() << "e 6 : " + data.error().message;
    } else {
        // Every card of the board keeps its colour and extra fields for the reloads, an issue
        // that the stored filters left out of this list too.
        for (const board_data::Issue &record : data.value().issues()) {
            if (!record.id)
                continue;
            // The lookup adds a null entry for an unknown id, which is then filled with a bare
            // issue that carries just the colour and the extra fields.
            IssuePtr &issue = m_issuesById[*record.id];
            if (!issue)
                issue = std::make_shared<Issue>();
            issue->color = record.color;
            issue->extraFields = record.extraFields;
        }
    }

    // A stored sprint the board no longer offers (closed since) falls back to all sprints.
    qint64 sprintId = storedSprint.id.value_or(kAllSprints);
    // The search compares with a Sprint that has nothing but its id set, so it depends on Sprint's
    // equality accepting that. The result is -1 when the sprint is not offered, also when the list
    // is empty.
    const qsizetype offered = m_sprints.indexOf(Sprint{.id = sprintId});
    if (sprintId != kAllSprints && offered < 0)
        sprintId = kAllSprints;
    else if (sprintId != kAllSprints)
        m_sprints[offered] = m_sprints.at(offered).copyWith(true);

    // For all sprints the issues fetched above are enough; a single sprint needs a request of its
    // own.
    if (sprintId == kAllSprints) {
        m_columns = placeIssues(m_columns, m_boardIssues ? m_boardIssues->issues : QList<IssuePtr>());
    } else {
        const QString query = quickFilterQuery(selectedFilters(m_quickFilters));
        // False means that newer work has taken over, and that work emits the state.
        if (!co_await showIssuesOf(sprintId, query, generation))
            co_return;
    }
    emitLoaded();
}

// Fetches the issues of one sprint, or of all, and places them in the columns. It returns false
// when newer work has begun, and then nothing may be emitted. A failed request returns true with
// the columns unchanged, so the caller still emits and the loading mark ends.
QCoro::Task<bool> BoardScreenBloc::showIssuesOf(qint64 sprintId, QString query, quint64 generation)
{
    if (sprintId == kAllSprints) {
        const auto issues = co_await m_agile.getBoardIssues(m_board.value_or(Board{}), query);
        if (generation != m_issuesGeneration)
            co_return false;
        if (issues.isError()) {
            m_boardIssues.reset();
            co_return true;
        }
        m_boardIssues = issues.value();
        // The issues known by id are passed along, so that cards fetched anew can take over the
        // colour and extra fields the load collected.
        m_columns = placeIssues(m_columns, m_boardIssues->issues, &m_issuesById);
        co_return true;
    }
    const auto issues = co_await m_agile.getBoardIssuesForSprint(boardId(), query, sprintId);
    if (generation != m_issuesGeneration)
        co_return false;
    if (!issues.isError())
        m_columns = placeIssues(m_columns, issues.value().issues, &m_issuesById);
    co_return true;
}

QCoro::Task<> BoardScreenBloc::selectSprint(Sprint sprint)
{
    const qsizetype chosen = m_sprints.indexOf(sprint);
    // A sprint that is not in the list changes nothing; the board is just emitted again.
    if (chosen < 0) {
        emitLoaded();
        co_return;
    }
    const quint64 generation = ++m_issuesGeneration;
    emitLoaded({.isLoading = true});
    // The mark moves before the first wait, so a filter chosen meanwhile asks for the new sprint.
    // Clearing all marks first leaves one sprint marked.
    for (Sprint &entry : m_sprints)
        entry = entry.copyWith(false);
    m_sprints[chosen] = m_sprints.at(chosen).copyWith(true);
    const qint64 sprintId = sprint.id.value_or(kAllSprints);
    co_await m_services.preferences.setRecentSelectedSprint(QString::number(boardId()), stored::Sprint{sprintId, true});
    // The choice has been handed to the preferences by now, so it is stored even when newer work
    // takes over and the issues are left to that.
    if (generation != m_issuesGeneration)
        co_return;
    if (co_await showIssuesOf(sprintId, quickFilterQuery(selectedFilters(m_quickFilters)), generation))
        emitLoaded();
}

QCoro::Task<> BoardScreenBloc::selectFilter(BoardQuickFilter filter)
{
    const qsizetype index = m_quickFilters.indexOf(filter);
    if (index < 0) {
        emitLoaded();
        co_return;
    }
    const quint64 generation = ++m_issuesGeneration;
    emitLoaded({.isLoading = true});
    // The new mark is the opposite of the one the event carries. Other filters keep theirs, so
    // several can be on at once.
    m_quickFilters[index] = filter.copyWith(!filter.isSelected);
    const QList<BoardQuickFilter> selected = selectedFilters(m_quickFilters);
    co_await m_services.preferences.setActiveBoardsRecentSelectedFilter(QString::number(boardId()), toStored(selected));
    if (generation != m_issuesGeneration)
        co_return;
    // After a load that shows all sprints no entry is marked, so finding none means all sprints
    // too.
    const auto sprint = std::find_if(m_sprints.begin(), m_sprints.end(), [](const Sprint &s) { return s.isSelected; });
    const qint64 sprintId = sprint == m_sprints.end() ? kAllSprints : sprint->id.value_or(kAllSprints);
    if (co_await showIssuesOf(sprintId, quickFilterQuery(selected), generation))
        emitLoaded();
}

void BoardScreenBloc::search(const QString &text)
{
    if (text.isEmpty()) {
        emitLoaded();
        return;
    }
    // Each search starts from the full columns, so a shorter text brings cards back. A column
    // without a match stays, with an empty list. The text is not kept: the next plain emitLoaded()
    // shows all cards again.
    QList<BoardColumn> found;
    for (const BoardColumn &column : m_columns) {
        QList<IssuePtr> matching;
        for (const IssuePtr &issue : column.issues.value_or(QList<IssuePtr>()))
            if (matchesSearch(*issue, text, Qt::CaseSensitive))
                matching.append(issue);
        found.append(column.copyWith(std::nullopt, matching));
    }
    emitLoaded({}, found);
}

QCoro::Task<> BoardScreenBloc::startDragging(IssuePtr issue)
{
    const quint64 generation = ++m_dragGeneration;
    // Held beyond this drag: the states of a transition name this issue, and completeTransition
    // moves it.
    m_draggedIssue = issue;
    // Two requests side by side: the transitions the issue can take, and those the board knows,
    // which are used below to complete the first list.
    auto issueTask = m_agile.getTransitionsIssueDestinations(*issue);
    auto boardTask = m_agile.getBoardIssueTransitions(*issue);
    const auto issueTransitions = co_await std::move(issueTask);
    const auto boardTransitions = co_await std::move(boardTask);
    if (generation != m_dragGeneration)
        co_return;
    // A failed board answer counts as an empty list, so the drag goes on with the issue's own
    // transitions.
    const QList<Transitions> onBoard =
        boardTransitions.isError() ? QList<Transitions>() : boardTransitions.value().transitions;
    // Without the issue's transitions no column is marked as a target, but the drag is still
    // shown.
    if (issueTransitions.isError()) {
        m_columns = clearDropFlags(m_columns);
    } else {
        m_issueTransitions = withBoardViewFlags(issueTransitions.value().transitions, onBoard);
        m_columns = markDropTargets(m_columns, *issue, m_issueTransitions);
    }
    emitLoaded({.isDragging = true, .draggedIssue = issue});
}

void BoardScreenBloc::cancelDrag()
{
    // A drag let go before its targets came: their late answer must not start it again.
    ++m_dragGeneration;
    // The columns may already carry the marks of this drag, or none yet; clearing suits both.
    m_columns = clearDropFlags(m_columns);
    emitLoaded();
}

// The card in the columns now that stands for `issue`, or null when it is gone. After a wait the
// pointer an event brought may belong to columns since replaced, so changes go to the card found
// here. Reading the list relies on columnOf naming just a column that holds the issue.
IssuePtr BoardScreenBloc::heldIssue(const Issue &issue) const
{
    const int column = columnOf(m_columns, issue);
    if (column < 0)
        return nullptr;
    const QList<IssuePtr> &issues = *m_columns.at(column).issues;
    return issues.at(positionOf(issues, issue));
}

void BoardScreenBloc::moveCard(IssuePtr card, const BoardColumn &column, const Transitions &transition)
{
    const qsizetype target = m_columns.indexOf(column);
    if (target < 0) {
        // The column is gone (the board changed meanwhile): show the board as the server has it.
        reload();
        return;
    }
    // The card on the board is moved, not an older object of the same issue that the event may
    // carry.
    if (const IssuePtr held = heldIssue(*card))
        card = held;
    const int from = columnOf(m_columns, *card);
    if (from >= 0)
        m_columns[from] = m_columns.at(from).copyWith(std::nullopt, withoutIssue(*m_columns.at(from).issues, *card));
    // The status follows the move, so the card agrees with the column it is put in.
    if (card->fields)
        card->fields->status = targetStatusOf(transition);
    // Read after the removal above: moving B within its own column [A, B] leaves [A] and then
    // gives [B, A], where an earlier copy of the list would show B twice.
    QList<IssuePtr> issues = m_columns.at(target).issues.value_or(QList<IssuePtr>());
    issues.prepend(card);
    m_columns[target] = m_columns.at(target).copyWith(std::nullopt, issues);
}

QCoro::Task<> BoardScreenBloc::applyTransition(board::ApplyTransition event)
{
    // The counter is read, not raised: a move does not outdate a load, it just has to notice one.
    const quint64 generation = m_issuesGeneration;
    m_columns = clearDropFlags(m_columns);
    emitLoaded({.isLoading = true, .draggedIssue = m_draggedIssue});
    if (!event.transition.hasTransitionView.value_or(false)) {
        // A copy, since the shared card may change while the request runs.
        const Issue issue = *event.issue;
        const auto applied = co_await m_transitions.applyTransition(issue, event.transition.id);
        if (applied.isError()) {
            // The card stays where the site has it, and the site says why.
            emitLoaded({.draggedIssue = m_draggedIssue, .message = applied.error().message});
            co_return;
        }
        // When a load, a sprint or a filter choice has begun meanwhile, the card is not moved by
        // hand, as that work fetches the issues itself.
        if (generation == m_issuesGeneration)
            moveCard(event.issue, event.column, event.transition);
    } else {
        // Nothing is sent to the site here. The transition and its column wait for
        // completeTransition, and the transition is in one state only, since the plain state below
        // follows at once.
        m_pendingTransition = event.transition;
        m_pendingColumn = event.column;
        emitLoaded({.draggedIssue = m_draggedIssue, .transition = event.transition});
    }
    emitLoaded({.draggedIssue = m_draggedIssue});
}

// Carries out on the board the move applyTransition kept. It sends no transition of its own, so it
// has to come after the transition's view has done its part.
void BoardScreenBloc::completeTransition()
{
    emitLoaded({.isLoading = true, .draggedIssue = m_draggedIssue});
    moveCard(m_draggedIssue ? m_draggedIssue : std::make_shared<Issue>(), m_pendingColumn.value_or(BoardColumn{}),
             m_pendingTransition.value_or(Transitions{}));
    emitLoaded({.draggedIssue = m_draggedIssue});
}

QCoro::Task<> BoardScreenBloc::rank(board::ApplyRanking event)
{
    emitLoaded({.isLoading = true});
    // An event without an issue gets column -1 and ends in the check below.
    const int column = event.issue ? columnOf(m_columns, *event.issue) : -1;
    const QList<IssuePtr> list = column >= 0 ? *m_columns.at(column).issues : QList<IssuePtr>();
    // An anchor outside the card's column would rank it against another list: nothing moves.
    if (column < 0 || (event.anchorIssue && positionOf(list, *event.anchorIssue) < 0)) {
        emitLoaded();
        co_return;
    }
    // The same references go to the site and, further down, into the column, so both put the card
    // in the same place.
    const RankReferences references = rankReferences(list, event.anchorIssue, event.moveToTop, event.moveToBottom);
    // The arguments are made in statements of their own: GCC 12 miscompiles temporaries built
    // inside a co_await expression.
    const QList<Issue> moved{*event.issue};
    const std::optional<Issue> after = references.after ? std::optional<Issue>(*references.after) : std::nullopt;
    const std::optional<Issue> before = references.before ? std::optional<Issue>(*references.before) : std::nullopt;
    const OptInt rankField = m_configuration ? m_configuration->rankCustomFieldId() : std::nullopt;
    const auto ranked = co_await m_agile.rankIssue(moved, after, before, rankField);
    // The column is found again: a load may have replaced the columns meanwhile.
    const int now = ranked.isError() ? -1 : columnOf(m_columns, *event.issue);
    if (now >= 0) {
        // rankedList may give no list, and then the order stays as it is.
        if (const auto reordered = rankedList(*m_columns.at(now).issues, event.issue, references))
            m_columns[now] = m_columns.at(now).copyWith(std::nullopt, *reordered);
    }
    emitLoaded();
}

QCoro::Task<> BoardScreenBloc::flag(IssuePtr issue)
{
    emitLoaded({.isLoading = true});
    // An issue without fields counts as not flagged, so the flag is added.
    const bool flagged = issue->fields && issue->fields->flagged.value_or(false);
    const Issue sent = *issue;
    std::optional<Result<Nothing>> answer;
    if (flagged)
        answer.emplace(co_await m_agile.removeFlag(sent));
    else
        answer.emplace(co_await m_agile.addFlag(sent));
    if (!answer->isError()) {
        // The card is looked up again, as a load during the request may have replaced it. When it
        // is gone there is nothing to change.
        if (const IssuePtr held = heldIssue(sent); held && held->fields)
            held->fields->flagged = !held->fields->flagged.value_or(false);
    }
    emitLoaded();
}

QCoro::Task<> BoardScreenBloc::remove(IssuePtr issue)
{
    emitLoaded({.isLoading = true, .draggedIssue = m_draggedIssue});
    const Issue removed = *issue;
    const auto answer = co_await m_issues.deleteIssue(removed.key.value_or(QString()));
    // The card stays on the board, and the state carries the site's message.
    if (answer.isError()) {
        emitLoaded({.draggedIssue = m_draggedIssue, .message = answer.error().message});
        co_return;
    }
    // The column is looked up after the answer, because the columns may have changed while the
    // request ran.
    const int column = columnOf(m_columns, removed);
    if (column >= 0)
        m_columns[column] = m_columns.at(column).copyWith(std::nullopt, withoutIssue(*m_columns.at(column).issues, removed));
    emitLoaded({.draggedIssue = m_draggedIssue});
}

QCoro::Task<> BoardScreenBloc::vote(IssuePtr issue)
{
    emitLoaded({.isLoading = true});
    const bool voted = issue->fields && issue->fields->votes && issue->fields->votes->hasVoted.value_or(false);
    const Issue sent = *issue;
    const auto answer = co_await m_votes.voteUnvoteForAnIssue(voted, sent.key.value_or(QString()));
    if (!answer.isError()) {
        // The value set comes from before the request: with `voted` false the card ends as voted,
        // even when a load meanwhile has already brought the new vote.
        if (const IssuePtr held = heldIssue(sent); held && held->fields && held->fields->votes)
            held->fields->votes = held->fields->votes->copyWith(!voted);
    }
    emitLoaded();
}

QCoro::Task<> BoardScreenBloc::watch(IssuePtr issue)
{
    emitLoaded({.isLoading = true});
    const bool watching =
        issue->fields && issue->fields->watches && issue->fields->watches->isWatching.value_or(false);
    const Issue sent = *issue;
    const QString key = sent.key.value_or(QString());
    // Tested first, because calling an empty std::function throws.
    const QString user = m_services.watcher ? m_services.watcher() : QString();
    std::optional<Result<Nothing>> answer;
    if (watching)
        answer.emplace(co_await m_watches.removeWatcher(key, user));
    else
        answer.emplace(co_await m_watches.addWatcher(key, user));
    if (!answer->isError()) {
        // As with votes, the result is the opposite of the state before the request, whatever a
        // load has brought since.
        if (const IssuePtr held = heldIssue(sent); held && held->fields && held->fields->watches)
            held->fields->watches = held->fields->watches->copyWith(!watching);
    }
    emitLoaded();
}

QCoro::Task<> BoardScreenBloc::refresh(IssuePtr issue)
{
    emitLoaded({.isLoading = true});
    const Issue edited = *issue;
    const QString key = edited.key.value_or(QString());
    // Two sources for one card: the board data has its colour, flag and extra fields, the search
    // has the issue itself.
    auto dataTask = m_older.getBoardData(boardId());
    auto searchTask = m_issues.getIssues(QStringLiteral("key in (") + Jql::quote(key) + u')',
                                         IssueSearchPage{.maxResults = 1, .startAt = 0});
    const auto data = co_await std::move(dataTask);
    const auto found = co_await std::move(searchTask);
    std::optional<board_data::Issue> record;
    if (!data.isError()) {
        for (const board_data::Issue &candidate : data.value().issues())
            if (candidate.key == edited.key) {
                record = candidate;
                break;
            }
    }
    // After a failed search the card is left as it is. A failed board data request just leaves out
    // the colour, flag and extra fields.
    const int column = found.isError() ? -1 : columnOf(m_columns, edited);
    if (column >= 0) {
        QList<IssuePtr> issues = *m_columns.at(column).issues;
        const int position = positionOf(issues, edited);
        // When the search finds no issue the card held is used again and still takes what the
        // board data says.
        const IssuePtr fresh = found.value().issues.isEmpty() ? issues.at(position) : found.value().issues.constFirst();
        if (record) {
            fresh->extraFields = record->extraFields;
            fresh->color = record->color;
            if (fresh->fields)
                fresh->fields->flagged = record->flagged;
        }
        // A card whose status changed elsewhere goes to its new status's column.
        const int target = fresh->fields && fresh->fields->status ? columnOfStatus(m_columns, fresh->fields->status->id)
                                                                  : column;
        if (target == column) {
            issues[position] = fresh;
            m_columns[column] = m_columns.at(column).copyWith(std::nullopt, issues);
        } else {
            // A card in column 0 whose status now belongs to column 2 leaves 0 and goes to the top
            // of 2. With a status no column has, the target is negative and the card just leaves
            // the board.
            issues.removeAt(position);
            m_columns[column] = m_columns.at(column).copyWith(std::nullopt, issues);
            if (target >= 0) {
                QList<IssuePtr> into = m_columns.at(target).issues.value_or(QList<IssuePtr>());
                into.prepend(fresh);
                m_columns[target] = m_columns.at(target).copyWith(std::nullopt, into);
            }
        }
    }
    emitLoaded();
}
