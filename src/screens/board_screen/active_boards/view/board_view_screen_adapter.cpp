/*
 * Binds the app-wide board bloc to one QML page: start() asks for the board's data, and each later
 * state is turned into properties, chips, an alert or the transition screen. User actions go the
 * other way, as events added to the bloc or as calls on the navigator and the home page. Because
 * the bloc is shared, a page remembers its own index in the navigator, reacts with dialogs only
 * while it is on top, and loads its board again when it comes back and finds another one held. The
 * services must be set before start() runs, and most methods rely on that.
 */
#include "screens/board_screen/active_boards/view/board_view_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/board_screens.h"
#include "screens/board_screen/board_view_services.h"
#include "screens/board_screen/common/details_pane.h"
#include "screens/board_screen/dialogs/board_filter_sheet.h"
#include "screens/transition_screen/transition_screens.h"

#include <QDebug>
#include <QQmlEngine>

namespace {

const QString scrum = QStringLiteral("scrum");
const QString qrScreen = QStringLiteral("qrCode");
// Compared with the "result" entry of the closed transition screen. A screen closed without that
// entry gives 0 from toInt(), so it never counts as done.
constexpr int kTransitionDone = 204;

// Swaps plain spaces for no-break spaces, so a name such as "My team board" cannot wrap between
// its words. The text is taken by value, so the caller's string stays unchanged.
QString noBreakBlanks(QString text)
{
    return text.replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace

BoardViewScreenAdapter::BoardViewScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
    // The backlog icon follows the board's type too, which QML may set after it first read it.
    connect(this, &BoardViewScreenAdapter::inputsChanged, this, &BoardViewScreenAdapter::searchChanged);
}

// Takes services from the caller, for use without a QML engine. Only the address is stored, so
// they must outlive the adapter.
BoardViewScreenAdapter::BoardViewScreenAdapter(BoardViewServices &services, QObject *parent)
    : BoardViewScreenAdapter(parent)
{
    m_services = &services;
}

BoardViewScreenAdapter::~BoardViewScreenAdapter() = default;

// Runs once QML has set the initial properties, which matters because start() reads the board's
// id, name and type. Without an engine the services given to the constructor stay in place.
void BoardViewScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<BoardViewServices>().get();
    start();
}

void BoardViewScreenAdapter::start()
{
    // Must be read while this page is the top one: isShown() compares against it for the rest of
    // the adapter's life.
    m_pageIndex = m_services->navigator.topPageIndex();
    // The initial state is reported as "Loading" too, so the view has just two kinds to tell
    // apart.
    follow(m_services->board, [](const BoardScreenState &state) {
        return StateView{std::holds_alternative<BoardScreenLoaded>(state) ? QStringLiteral("Loaded")
                                                                            : QStringLiteral("Loading"),
                         {}};
    });
    // The kind stays "Loaded" through most changes (busy, drag, second pane): every state is
    // news for the properties read from it. The chips are told only when they differ, so the
    // views do not make them anew for each state of a drag.
    connect(&m_services->board, &BlocBase::stateChanged, this, &BoardViewScreenAdapter::changed);
    connect(&m_services->board, &BlocBase::stateChanged, this, &BoardViewScreenAdapter::updateChips);
    connect(&m_services->board, &BlocBase::stateChanged, this, &BoardViewScreenAdapter::react);
    // The shared bloc may already hold a loaded state, and connecting does not replay it, so the
    // chips are read once by hand.
    updateChips();
    connect(&m_services->navigator, &Navigator::changed, this, &BoardViewScreenAdapter::followNavigator);
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &BoardViewScreenAdapter::changed);
    m_services->board.add(board::GetBoardData{board()});
    const QString url = m_services->api.currentBaseUrl() + QStringLiteral("/rest/agile/1.0/board/") + QString::number(m_boardId);
    // A second request, apart from the bloc's load, made only for the board's own link, which the
    // QR code page gets. A failure is just logged and leaves m_selfUrl as it was.
    run(m_services->api.getRequest<model::Board>(url, [](boost::json::value &&json) { return model::Board::fromJson(json); }),
        [this](const Result<model::Board> &answer) {
            if (answer.isError()) {
                qDebug().noquote() << "error : " + answer.error().message;
                return;
            }
            m_selfUrl = answer.value().self.value_or(QString());
            Q_EMIT selfUrlChanged();
        });
}

model::Board BoardViewScreenAdapter::board() const
{
    model::Board board;
    board.id = m_boardId;
    board.name = m_name;
    board.type = m_type;
    return board;
}

QVariantMap BoardViewScreenAdapter::boardView() const
{
    return {{QStringLiteral("id"), m_boardId}, {QStringLiteral("name"), m_name}, {QStringLiteral("type"), m_type}};
}

QString BoardViewScreenAdapter::title() const
{
    return noBreakBlanks(m_name);
}

bool BoardViewScreenAdapter::showsBacklogIcon() const
{
    return m_type == scrum && !m_searchOpen;
}

bool BoardViewScreenAdapter::showsProjectTabHeader() const
{
    const BoardScreenLoaded *state = loaded();
    return m_isProjectTab && state && (!state->sprints.isEmpty() || !state->quickFilters.isEmpty());
}

// Null before the services are set and in any state but the loaded one. The pointer leads into the
// bloc's current state, so fetch it again on each use and don't keep it past a state change.
const BoardScreenLoaded *BoardViewScreenAdapter::loaded() const
{
    return m_services ? std::get_if<BoardScreenLoaded>(&m_services->board.state()) : nullptr;
}

// While a load runs there is no loaded state, so the list becomes empty and the chips vanish until
// the board is back.
void BoardViewScreenAdapter::updateChips()
{
    const BoardScreenLoaded *state = loaded();
    QVariantList chips;
    if (state)
        chips = chipsOf(*state);
    if (chips == m_chips)
        return;
    m_chips = std::move(chips);
    Q_EMIT chipsChanged();
}

// The order is a contract with tapChip(): one sprint chip first if there are sprints, then the
// filters in the state's order. With sprints and two filters the indexes are 0 for the sprint, 1
// and 2 for the filters.
QVariantList BoardViewScreenAdapter::chipsOf(const BoardScreenLoaded &state) const
{
    QVariantList chips;
    if (!state.sprints.isEmpty()) {
        // Stays a translation key when no sprint is selected.
        QString name = QStringLiteral("allSprints");
        for (const model::Sprint &sprint : state.sprints)
            if (sprint.isSelected) {
                name = sprint.name.value_or(QString());
                break;
            }
        // A sprint's own name goes through the translation as well; when that yields an empty
        // text, the name is shown as it is.
        const QString text = m_services->translate(name, QString());
        chips << QVariantMap{{QStringLiteral("kind"), QStringLiteral("sprint")},
                             {QStringLiteral("text"), text.isEmpty() ? name : text},
                             {QStringLiteral("selected"), true}};
    }
    for (const model::BoardQuickFilter &filter : state.quickFilters)
        chips << QVariantMap{{QStringLiteral("kind"), QStringLiteral("filter")},
                             {QStringLiteral("text"), filter.name.value_or(QString())},
                             {QStringLiteral("selected"), filter.isSelected}};
    return chips;
}

bool BoardViewScreenAdapter::isLoading() const
{
    const BoardScreenLoaded *state = loaded();
    return state && state->isLoading;
}

bool BoardViewScreenAdapter::isDragging() const
{
    const BoardScreenLoaded *state = loaded();
    return state && state->isDragging;
}

bool BoardViewScreenAdapter::showsSecondPane() const
{
    const BoardScreenLoaded *state = loaded();
    return state && state->hasSecondPane && m_services->navigator.isDesktopOrTablet();
}

// Unlike showsSecondPane(), this does not look at the window's size, so the view has to ask that
// one whether to show the pane.
QVariantMap BoardViewScreenAdapter::secondPane() const
{
    const BoardScreenLoaded *state = loaded();
    if (!state || !state->hasSecondPane)
        return {};
    return issueDetailsPane(m_services->navigator, state->secondPaneIssueKey);
}

int BoardViewScreenAdapter::bottomInset() const
{
    // The condition covers both tests before the choice is made: a page from a link or a wide
    // layout gets 0, otherwise 60. The null check lets QML read this before start().
    return m_isFromLink || (m_services && m_services->navigator.isDesktopOrTablet()) ? 0 : 60;
}

bool BoardViewScreenAdapter::isShown() const
{
    return m_services->navigator.topPageIndex() == m_pageIndex;
}

// Say this page shows board 7 and a page above it loaded board 9: once that page closes, the held
// id 9 differs from 7 and board 7 is loaded again. If the held board is still this one, nothing is
// reloaded.
void BoardViewScreenAdapter::followNavigator()
{
    if (!isShown())
        return;
    const std::optional<model::Board> &held = m_services->board.shownBoard();
    if (!held || held->id != m_boardId)
        m_services->board.add(board::GetBoardData{board()});
}

// Other pages may listen to the same bloc, so a covered page stays quiet; otherwise one state
// could open the same dialog twice. A message wins over a transition in the same state.
void BoardViewScreenAdapter::react()
{
    const BoardScreenLoaded *state = loaded();
    if (!state || !isShown())
        return;
    if (state->message) {
        QCoro::Task<Dialogs::Answer> alert =
            m_services->dialogs.alertDialog(m_services->translate(QStringLiteral("warning"), QStringLiteral("Warning")),
                                            *state->message);
        run(std::move(alert), [](Dialogs::Answer) {});
        return;
    }
    if (state->transition)
        openTransition(*state);
}

// The state must carry a transition, as react() has checked. The issue may be null or lack fields:
// its id then becomes "-1" and the texts are empty.
void BoardViewScreenAdapter::openTransition(const BoardScreenLoaded &state)
{
    const model::Transitions &transition = *state.transition;
    const model::IssuePtr &issue = state.draggedIssue;
    const std::optional<model::Project> project = issue && issue->fields ? issue->fields->project : std::nullopt;
    const QVariantMap arguments{
        {QStringLiteral("transitionName"), transition.name.value_or(QString())},
        {QStringLiteral("issueId"), issue ? issue->id.value_or(QStringLiteral("-1")) : QStringLiteral("-1")},
        {QStringLiteral("issueKey"), issue ? issue->key.value_or(QString()) : QString()},
        {QStringLiteral("statusName"), transition.to ? transition.to->name.value_or(QString()) : QString()},
        {QStringLiteral("projectTypeKey"), project ? project->projectTypeKey.value_or(QString()) : QString()},
        {QStringLiteral("transitionId"), QString::number(transition.id)},
        {QStringLiteral("isCommentRequired"), false}};
    // Any other way of closing the screen sends no event, so the pending move is not completed
    // from here.
    run(m_services->navigator.openScreen(transition_screens::screenName, arguments), [this](const QVariant &closed) {
        if (closed.toMap().value(QStringLiteral("result")).toInt() == kTransitionDone)
            m_services->board.add(board::CompleteTransition{});
    });
}

void BoardViewScreenAdapter::refresh()
{
    m_services->board.add(board::GetBoardData{board()});
}

// A page opened from a link returns to where the user came from. If nothing could be popped, it
// falls through to the list of boards.
void BoardViewScreenAdapter::back()
{
    if (m_isFromLink && m_services->navigator.pop())
        return;
    m_services->showHomePage(board_screens::boardsScreen, {});
}

void BoardViewScreenAdapter::openBacklog()
{
    m_services->showHomePage(board_screens::backlogScreen, board_screens::argumentsFor(board()));
}

void BoardViewScreenAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}

void BoardViewScreenAdapter::openSearch()
{
    m_services->analytics.logEvent(AnalyticsEventKey::topNavigationSearchButton);
    m_searchOpen = true;
    Q_EMIT searchChanged();
}

void BoardViewScreenAdapter::search(const QString &text)
{
    m_services->board.add(board::SearchText{text});
}

void BoardViewScreenAdapter::clearSearch()
{
    search(QString());
}

// Clears the text as well, so the cards don't stay filtered after the search field is gone.
void BoardViewScreenAdapter::closeSearch()
{
    search(QString());
    m_searchOpen = false;
    Q_EMIT searchChanged();
}

void BoardViewScreenAdapter::tapChip(int index)
{
    const BoardScreenLoaded *state = loaded();
    if (!state || index < 0)
        return;
    // The sprint chip, if present, shifts the filters by one: tapping index 2 picks filter 1 with
    // sprints and filter 2 without. An index past the last filter is ignored.
    const int filtersFrom = state->sprints.isEmpty() ? 0 : 1;
    if (index < filtersFrom) {
        m_services->showSprints();
        return;
    }
    if (index - filtersFrom < state->quickFilters.size())
        m_services->board.add(board::SelectFilter{state->quickFilters[index - filtersFrom]});
}

void BoardViewScreenAdapter::openMenu(QPointF tap)
{
    QCoro::Task<QVariantMap> menu = CommonFunctions::boardThreeDotsHeader(m_services->navigator, m_services->translate, tap);
    // A menu closed without a choice gives an empty string, which chooseFromMenu() matches to
    // nothing.
    run(std::move(menu), [this](const QVariantMap &chosen) {
        chooseFromMenu(chosen.value(QStringLiteral("result")).toString());
    });
}

void BoardViewScreenAdapter::chooseFromMenu(const QString &result)
{
    if (result == QLatin1String("qrCode"))
        m_services->navigator.push(qrScreen, {{QStringLiteral("link"), m_selfUrl}, {QStringLiteral("name"), m_name}});
    else if (result == QLatin1String("filter"))
        openFilterSheet();
}

void BoardViewScreenAdapter::openFilterSheet()
{
    run(showFilterDialog(m_services->navigator, false), [](const QVariant &) {});
}

void BoardViewScreenAdapter::built()
{
    m_services->analytics.logEvent(AnalyticsEventKey::boardViewPage);
}
