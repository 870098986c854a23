/*
 * Turns the state of the board or backlog component into list rows, and pointer gestures on those
 * rows into events for the same component. Each state change runs refresh, which rebuilds the rows
 * and then announces them; gestures never edit the rows themselves. A press starts a timer, the
 * timer opens a drag, and one drop or cancel closes it. The position of a card is looked up in the
 * shown model, while drop targets are looked up in the columns or sections kept from the last
 * refresh, so both must come from the same state.
 */
#include "screens/board_screen/common/board_frame_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/board_view_services.h"
#include "screens/board_screen/common/board_card_view.h"
#include "screens/board_screen/common/board_list_rules.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>

namespace {

using board_list_rules::Layout;

QString layoutName(Layout layout)
{
    switch (layout) {
    case Layout::Ranking:
        return QStringLiteral("ranking");
    case Layout::Transitions:
        return QStringLiteral("transitions");
    case Layout::AddToSprint:
        return QStringLiteral("addToSprint");
    case Layout::Placeholders:
        return QStringLiteral("placeholders");
    case Layout::Normal:
        break;
    }
    return QStringLiteral("normal");
}

// Makes an issue of only an id and a key, enough to open its details. An empty id is left unset,
// so it does not pass for a real one.
model::IssuePtr issueWithKey(const QString &id, const QString &key)
{
    auto issue = std::make_shared<model::Issue>();
    if (!id.isEmpty())
        issue->id = id;
    issue->key = key;
    return issue;
}

// Stands for "no dragged issue" where draggedIssue returns a reference, which needs an object that
// outlives the call.
const model::IssuePtr noIssue;

} // namespace

BoardFrameAdapter::BoardFrameAdapter(QObject *parent) : BlocAdapter(parent), m_lists(new BoardListsModel(this)) {}

BoardFrameAdapter::BoardFrameAdapter(BoardViewServices &services, QObject *parent) : BoardFrameAdapter(parent)
{
    m_services = &services;
}

BoardFrameAdapter::~BoardFrameAdapter() = default;

void BoardFrameAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<BoardViewServices>().get();
    start();
}

// Needs m_services set and the mode final: the mode picks the component to connect to, and
// changing it later does not reconnect.
void BoardFrameAdapter::start()
{
    if (m_backlogMode) {
        follow(m_services->backlog, [](const BacklogBoardState &state) {
            return StateView{std::holds_alternative<BacklogBoardLoaded>(state) ? QStringLiteral("Loaded")
                                                                                 : QStringLiteral("Loading"),
                             {}};
        });
        connect(&m_services->backlog, &BlocBase::stateChanged, this, &BoardFrameAdapter::refresh);
    } else {
        follow(m_services->board, [](const BoardScreenState &state) {
            return StateView{std::holds_alternative<BoardScreenLoaded>(state) ? QStringLiteral("Loaded")
                                                                                : QStringLiteral("Loading"),
                             {}};
        });
        connect(&m_services->board, &BlocBase::stateChanged, this, &BoardFrameAdapter::refresh);
    }
    // The component may already be loaded, and no signal would come for that state.
    refresh();
}

model::Board BoardFrameAdapter::board() const
{
    model::Board board;
    // Without an "id" input the id stays unset instead of becoming 0.
    if (m_boardInput.contains(QStringLiteral("id")))
        board.id = m_boardInput.value(QStringLiteral("id")).toLongLong();
    board.name = m_boardInput.value(QStringLiteral("name")).toString();
    board.type = m_boardInput.value(QStringLiteral("type")).toString();
    return board;
}

// The reference points into the component's current state, so do not keep it across a state
// change.
const model::IssuePtr &BoardFrameAdapter::draggedIssue() const
{
    if (m_backlogMode) {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&m_services->backlog.state());
        return loaded ? loaded->draggedIssue : noIssue;
    }
    const auto *loaded = std::get_if<BoardScreenLoaded>(&m_services->board.state());
    return loaded ? loaded->draggedIssue : noIssue;
}

void BoardFrameAdapter::refresh()
{
    if (m_backlogMode)
        showSections();
    else
        showColumns();
    Q_EMIT changed();
}

QList<BoardCardsModel::Row> BoardFrameAdapter::cardRows(const QList<model::IssuePtr> &issues, bool ranking) const
{
    const model::IssuePtr &dragged = draggedIssue();
    const bool slots = ranking && board_list_rules::hasDropSlots(issues, dragged);
    const bool cloud = m_services->cloud();
    QList<BoardCardsModel::Row> rows;
    rows.reserve(issues.size());
    for (const model::IssuePtr &issue : issues) {
        // Null issues get no row, so a row number can differ from the position in `issues`.
        // Handlers therefore resolve cards through the model, not through the columns.
        if (!issue)
            continue;
        // Compared by value, as a new state may hold another object for the same issue. With cards
        // A, B, C and B dragged, A and C get a slot and B is marked as dragged; with C dragged,
        // hasDropSlots is false and no card gets one.
        const bool isDragged = ranking && dragged && *issue == *dragged;
        rows << BoardCardsModel::Row{issue, boardCardView(*issue, cloud), isDragged, slots && !isDragged};
    }
    return rows;
}

void BoardFrameAdapter::showColumns()
{
    const auto *loaded = std::get_if<BoardScreenLoaded>(&m_services->board.state());
    m_columns = loaded ? loaded->columns : QList<model::BoardColumn>{};
    m_isDragging = loaded && loaded->isDragging;
    QList<BoardListsModel::Row> rows;
    for (const model::BoardColumn &column : m_columns) {
        const QList<model::IssuePtr> issues = column.issues.value_or(QList<model::IssuePtr>{});
        const Layout layout = board_list_rules::columnLayout(column, m_isDragging, draggedIssue());
        BoardListsModel::Row row;
        row.name = column.name.value_or(QString());
        row.count = QString::number(issues.size());
        row.layout = layoutName(layout);
        // The targets keep the order of the transitions, and an unnamed one keeps its place with
        // an empty name, because dropOnTarget uses the target's index to find the transition.
        if (layout == Layout::Transitions)
            for (const model::Transitions &transition : column.transitions.value_or(QList<model::Transitions>{}))
                row.targets << transition.name.value_or(QString());
        row.cards = cardRows(issues, layout == Layout::Ranking);
        rows << row;
    }
    m_lists->show(rows);
}

void BoardFrameAdapter::showSections()
{
    const auto *loaded = std::get_if<BacklogBoardLoaded>(&m_services->backlog.state());
    m_sections = loaded ? loaded->sprints : QList<model::Sprint>{};
    m_isDragging = loaded && loaded->isDragging;
    QList<BoardListsModel::Row> rows;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const model::Sprint &section = m_sections[i];
        // The first section never shows placeholders. `loaded` is not null inside this loop, since
        // without it m_sections is empty.
        const bool loading = i > 0 && loaded->isLoadingSprints;
        const Layout layout = board_list_rules::sectionLayout(section, m_isDragging, draggedIssue(), loading);
        BoardListsModel::Row row;
        row.name = section.name.value_or(QString());
        // A section without an id is looked up under the backlog's id.
        row.failure = loaded->failedLists.value(section.id.value_or(model::Sprint::kBacklogId));
        // A list that could not be read has no count to show.
        row.count = row.failure.isEmpty() ? QString::number(section.totalIssueCount.value_or(0)) : QString();
        row.layout = layoutName(layout);
        row.showsMenu = section.id != model::Sprint::kBacklogId;
        // The zone callback is optional; without it the days are those of the system's zone.
        row.dates = board_list_rules::activeDates(section, m_services->zone ? m_services->zone() : QTimeZone::systemTimeZone());
        row.cards = cardRows(section.issues.value_or(QList<model::IssuePtr>{}), layout == Layout::Ranking);
        rows << row;
    }
    m_lists->show(rows);
}

model::IssuePtr BoardFrameAdapter::issueAt(int list, int card) const
{
    const BoardCardsModel *cards = m_lists->cardsAt(list);
    return cards ? cards->issueAt(card) : nullptr;
}

void BoardFrameAdapter::press(int list, int card, qreal x, qreal y)
{
    // A new press ends whatever gesture was left, so only one hold timer runs at a time.
    endGesture();
    // Cards of a ranking list are not dragged again.
    if (!issueAt(list, card) || m_isDragging)
        return;
    m_pressList = list;
    m_pressCard = card;
    m_pressAt = QPointF(x, y);
    m_hold = m_services->clock.schedule(kHoldMs, this, [this] { hold(); });
}

void BoardFrameAdapter::move(qreal x, qreal y)
{
    // Once the hold has fired, moves no longer end the gesture, so a drag survives any distance.
    if (!m_hold.isPending())
        return;
    const QPointF moved = QPointF(x, y) - m_pressAt;
    // The Manhattan length adds both axes: with a drag distance of 10, a move of 6 across and 5
    // down makes 11 and ends the press.
    if (moved.manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        endGesture();
}

bool BoardFrameAdapter::release()
{
    // Must be read before endGesture, which cancels the call and would make every release look
    // like no tap.
    const bool tap = m_hold.isPending();
    endGesture();
    return tap;
}

// Leaves m_dragOpen alone: the hold ends with the lift, but the drag stays open until a drop or
// cancelDrag closes it. m_held is cleared before the signal, so listeners read -1 for the held
// list and card.
void BoardFrameAdapter::endGesture()
{
    m_hold.cancel();
    const bool wasHeld = m_held;
    m_held = false;
    if (wasHeld)
        Q_EMIT holdChanged();
}

void BoardFrameAdapter::hold()
{
    m_hold = ScheduledCall();
    // Looked up only now, as the rows may have changed during the hold. If no card is left at that
    // position, no drag starts.
    const model::IssuePtr issue = issueAt(m_pressList, m_pressCard);
    if (!issue)
        return;
    m_held = true;
    m_dragOpen = true;
    // The hold is announced before the start event, so that the lists already keep still when the
    // drag layouts arrive.
    Q_EMIT holdChanged();
    sendStart(issue);
    Q_EMIT dragStarted(m_pressList, m_pressCard);
}

void BoardFrameAdapter::sendStart(const model::IssuePtr &issue)
{
    if (m_backlogMode)
        m_services->backlog.add(StartBacklogDragging{issue});
    else
        m_services->board.add(board::StartDragging{issue});
}

void BoardFrameAdapter::cancelDrag()
{
    // A drop clears the flag too, so a cancel that follows a drop sends nothing.
    if (!m_dragOpen)
        return;
    m_dragOpen = false;
    if (m_backlogMode)
        m_services->backlog.add(CancelBacklogDrag{});
    else
        m_services->board.add(board::CancelDrag{});
}

void BoardFrameAdapter::dropOnTarget(int list, int target)
{
    const model::IssuePtr &dragged = draggedIssue();
    if (!m_dragOpen || !dragged)
        return;
    if (m_backlogMode) {
        if (list < 0 || list >= m_sections.size())
            return;
        // Cleared only after the list has been checked: a drop on a bad index leaves the drag open
        // for cancelDrag. The section itself is the target here, so `target` is not used.
        m_dragOpen = false;
        m_services->backlog.add(ApplyBacklogDrag{dragged, m_sections[list]});
        return;
    }
    if (list < 0 || list >= m_columns.size())
        return;
    const model::BoardColumn &column = m_columns[list];
    const QList<model::Transitions> transitions = column.transitions.value_or(QList<model::Transitions>{});
    if (target < 0 || target >= transitions.size())
        return;
    m_dragOpen = false;
    m_services->board.add(board::ApplyTransition{dragged, transitions[target], column});
}

void BoardFrameAdapter::dropOnSlot(int list, int card)
{
    const model::IssuePtr &dragged = draggedIssue();
    const model::IssuePtr above = issueAt(list, card);
    if (!m_dragOpen || !dragged || !above)
        return;
    m_dragOpen = false;
    // The two events take the issues in opposite order: dragged first for the backlog, the card
    // above first for the board. Both are the same pointer type, so a swap would be easy to miss.
    if (m_backlogMode)
        m_services->backlog.add(ApplyBacklogRanking{dragged, above});
    else
        m_services->board.add(board::ApplyRanking{above, dragged});
}

void BoardFrameAdapter::retryBacklog()
{
    if (m_backlogMode)
        m_services->backlog.add(GetBacklogBoardData{board()});
}

void BoardFrameAdapter::enterTarget(int list)
{
    m_lists->highlight(list, true);
}

void BoardFrameAdapter::leaveTarget(int list)
{
    m_lists->highlight(list, false);
}

// `shown` must not be null. On a desktop or tablet it fills the second pane and `refreshed` plays
// no part; otherwise a page is pushed, and when it closes `refreshed`, if given, is sent as an
// edit event.
void BoardFrameAdapter::openDetails(const model::IssuePtr &shown, const model::IssuePtr &refreshed, bool toBacklog)
{
    Navigator &navigator = m_services->navigator;
    if (navigator.isDesktopOrTablet()) {
        if (toBacklog)
            m_services->backlog.add(SetBacklogSecondPane{shown});
        else
            m_services->board.add(board::SetSecondPane{shown->key.value_or(QString())});
        return;
    }
    QCoro::Task<QVariant> page =
        navigator.pushForResult(issueDetailsScreen, {{QStringLiteral("issueKey"), shown->key.value_or(QString())}});
    // The pointer is captured by value, which keeps the issue alive while the page is open.
    run(std::move(page), [this, refreshed, toBacklog](const QVariant &) {
        if (!refreshed)
            return;
        if (toBacklog)
            m_services->backlog.add(EditBacklogIssue{refreshed});
        else
            m_services->board.add(board::EditIssue{refreshed});
    });
}

void BoardFrameAdapter::tapCard(int list, int card)
{
    if (const model::IssuePtr issue = issueAt(list, card))
        openDetails(issue, issue, m_backlogMode);
}

void BoardFrameAdapter::tapEpic(int list, int card)
{
    const model::IssuePtr issue = issueAt(list, card);
    const std::optional<model::Epic> epic = issue && issue->fields ? issue->fields->epic : std::nullopt;
    if (!epic)
        return;
    // The stub is only shown, never passed as `refreshed`, because an edit event with it would
    // carry an issue that lacks nearly all its fields.
    openDetails(issueWithKey(epic->id ? QString::number(*epic->id) : QString(), epic->key.value_or(QString())),
                nullptr, m_backlogMode);
}

void BoardFrameAdapter::tapSubTask(int list, int card)
{
    // A sub-task's pane goes to the component of the screen it is on, so that the backlog
    // shows it too.
    if (const model::IssuePtr issue = issueAt(list, card))
        openDetails(issue, nullptr, m_backlogMode);
}

void BoardFrameAdapter::openActions(int list, int card)
{
    if (const model::IssuePtr issue = issueAt(list, card))
        run(m_services->showActions(board(), m_backlogMode, issue), [] {});
}

void BoardFrameAdapter::openSprintActions(int list)
{
    if (m_backlogMode && list >= 0 && list < m_sections.size())
        m_services->showSprintActions(board(), m_sections[list]);
}

QString BoardFrameAdapter::text(const QString &key, const QString &english) const
{
    // Bindings may ask for texts before the services are set, and then get the English one.
    return m_services ? m_services->translate(key, english) : english;
}

qreal BoardFrameAdapter::sidewaysOffset(qreal x, qreal left, qreal width, qreal offset, bool rightToLeft) const
{
    if (!m_isDragging)
        return offset;
    return board_list_rules::sidewaysOffset(x, left, width, offset, rightToLeft);
}

int BoardFrameAdapter::verticalStep(int list, qreal y, qreal top, qreal height)
{
    const qint64 now = m_services->clock.nowMs();
    // A list without an entry defaults to `now` and may scroll at once. After a turn at 1000 ms, a
    // call at 1030 gives 0 and one at 1050 scrolls again. Each list has its own turn.
    if (!m_isDragging || now < m_scrollTurnEnds.value(list, now))
        return 0;
    // The turn is used up even when the step comes out as 0, for example with the pointer in the
    // middle.
    m_scrollTurnEnds[list] = now + kScrollTurnMs;
    return board_list_rules::verticalStep(y, top, height);
}
