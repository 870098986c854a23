/*
 * Connects one backlog screen in QML to a backlog component that other screens use as well. Once
 * QML has set the properties, start takes the services and follows the component; each state
 * passes through viewOf, which builds the data for QML and keeps the sprints and filters that
 * later index-based calls look up. User actions go the other way, as events added to the component
 * or as calls to the navigator. Since the component may hold another board, states are compared
 * with the screen's own board id before use. Methods that use the services need start to have run.
 */
#include "screens/board_screen/backlog_boards/view/backlog_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_screen/backlog_boards/backlog_layout.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "screens/board_screen/common/details_pane.h"
#include "screens/board_screen/dialogs/board_filter_sheet.h"

#include <QQmlEngine>
#include <QVariantList>

namespace {

// Missing texts become empty strings and a missing id becomes 0, but a missing total stays an
// invalid QVariant, so that an unknown count can be told from a count of zero.
QVariantMap sprintMap(const model::Sprint &sprint)
{
    return {{QStringLiteral("id"), sprint.id.value_or(0)},
            {QStringLiteral("name"), sprint.name.value_or(QString())},
            {QStringLiteral("state"), sprint.state.value_or(QString())},
            {QStringLiteral("startDate"), sprint.startDate.value_or(QString())},
            {QStringLiteral("endDate"), sprint.endDate.value_or(QString())},
            {QStringLiteral("total"), sprint.totalIssueCount ? QVariant(*sprint.totalIssueCount) : QVariant()}};
}

// The name is taken by value, so the coroutine owns its copy across the co_await even if the
// screen's name changes. The preferences are held by reference and must outlive the write.
QCoro::Task<> storeHomePage(SharedPreferenceWrapper &preferences, QString name, qint64 boardId)
{
    HomePageSelectionValues values;
    values.title = std::move(name);
    values.boardId = boardId;
    co_await preferences.setHomePageSelections(QStringLiteral("SingleBacklog"), std::move(values));
}

} // namespace

BacklogScreenAdapter::BacklogScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
    // The panes follow the window's size as well as the component's states.
    connect(this, &BacklogScreenAdapter::inputsChanged, this, &BlocAdapter::changed);
}

// Runs after QML has assigned the initial properties, so start sees the real board id and name. An
// object without a QML engine is not started here and needs a direct call to start.
void BacklogScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<BacklogScreenServices>());
}

void BacklogScreenAdapter::start(BacklogScreenServices &services)
{
    // Has to come first: built and the handlers connected below read m_services.
    m_services = &services;
    // The reading direction is used just this once; changing rightToLeft later does not move the
    // divider.
    m_paneProportion = backlog_layout::firstPaneProportion(m_rightToLeft);
    if (!m_isProjectTab)
        run(storeHomePage(services.preferences, m_name, m_boardId), [] {});
    built();
    connect(&services.backlog, &BlocBase::stateChanged, this, &BacklogScreenAdapter::alertOnMessage);
    follow(services.backlog, [this](const BacklogBoardState &state) { return viewOf(state); });
}

void BacklogScreenAdapter::load()
{
    // From now on setShown may load by itself. Before this first request, becoming visible loads
    // nothing.
    m_loadAsked = true;
    m_services->backlog.add(GetBacklogBoardData{board()});
}

void BacklogScreenAdapter::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // The constructor forwards this signal to changed, so the second pane is evaluated again with
    // the new visibility.
    Q_EMIT inputsChanged();
    // Another screen loaded another board into the app-wide component meanwhile.
    if (m_shown && m_loadAsked) {
        // Example: this screen shows board 5 and a page above it loaded board 8. On return the
        // held id 8 differs from 5, so board 5 is requested again; had 5 still been held, no
        // request would be made.
        const std::optional<model::Board> &held = m_services->backlog.shownBoard();
        if (!held || held->id != m_boardId)
            load();
    }
}

model::Board BacklogScreenAdapter::board() const
{
    model::Board board;
    board.id = m_boardId;
    board.name = m_name;
    board.type = QStringLiteral("scrum");
    return board;
}

// Besides building the view it replaces m_sprints and m_quickFilters. The lists handed to QML keep
// the same order and length as these members, since selectFilter and openSprintActions take a
// position in them.
StateView BacklogScreenAdapter::viewOf(const BacklogBoardState &state)
{
    const QVariantMap names{{QStringLiteral("title"), backlog_layout::title(m_name)},
                            {QStringLiteral("tooltip"), backlog_layout::tooltip(m_name)}};
    const auto *loaded = std::get_if<BacklogBoardLoaded>(&state);
    // The component's lists of another board are not this screen's.
    if (!loaded || loaded->boardId != m_boardId) {
        // Emptied so that an index arriving while the screen waits cannot pick a sprint or filter
        // of the previous state, and the project tab's header disappears.
        m_sprints.clear();
        m_quickFilters.clear();
        return {QStringLiteral("BacklogBoardLoading"), names};
    }
    m_sprints = loaded->sprints;
    m_quickFilters = loaded->quickFilters;
    QVariantList sprints;
    for (const model::Sprint &sprint : loaded->sprints)
        sprints << sprintMap(sprint);
    QVariantList filters;
    for (const model::BoardQuickFilter &filter : loaded->quickFilters)
        filters << QVariantMap{{QStringLiteral("name"), filter.name.value_or(QString())},
                               {QStringLiteral("selected"), filter.isSelected}};
    QVariantMap data = names;
    data[QStringLiteral("sprints")] = sprints;
    data[QStringLiteral("quickFilters")] = filters;
    data[QStringLiteral("isDragging")] = loaded->isDragging;
    data[QStringLiteral("isLoading")] = loaded->isLoading;
    data[QStringLiteral("isLoadingSprints")] = loaded->isLoadingSprints;
    data[QStringLiteral("hasSecondPane")] = loaded->hasSecondPane;
    data[QStringLiteral("secondPaneIssueKey")] = loaded->secondPaneIssueKey;
    return {QStringLiteral("BacklogBoardLoaded"), data};
}

void BacklogScreenAdapter::alertOnMessage()
{
    // Reads the component's state directly instead of the view data, which does not carry the
    // message. Every adapter on the shared component gets this signal, so visibility and board id
    // are both tested to keep the others quiet.
    const auto *loaded = std::get_if<BacklogBoardLoaded>(&m_services->backlog.state());
    if (!m_shown || !loaded || loaded->boardId != m_boardId || !loaded->message)
        return;
    run(m_services->dialogs.alertDialog(m_services->translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                                        *loaded->message, DialogButtons{QString(), QStringLiteral("ok")}),
        [](Dialogs::Answer) {});
}

bool BacklogScreenAdapter::showsProjectTabHeader() const
{
    return m_isProjectTab && !m_quickFilters.isEmpty();
}

qreal BacklogScreenAdapter::boardHeight(qreal screenHeight, qreal topInset, qreal bottomInset, qreal shortestSide) const
{
    // QML may ask for the height before start has run; without services the window counts as
    // neither desktop nor tablet.
    return backlog_layout::boardHeight({screenHeight, topInset, bottomInset, shortestSide, m_isFromLink,
                                        m_services && m_services->navigator.isDesktopOrTablet(), !m_quickFilters.isEmpty(),
                                        m_isProjectTab});
}

bool BacklogScreenAdapter::showsBothPanes(qreal shortestSide) const
{
    // The loading view has no "hasSecondPane" entry, so the missing value reads as false and a
    // single pane shows.
    return backlog_layout::showsBothPanes(data().value(QStringLiteral("hasSecondPane")).toBool(), shortestSide);
}

QVariantMap BacklogScreenAdapter::secondPane() const
{
    if (!m_services || !showsSecondPane())
        return {};
    return issueDetailsPane(m_services->navigator, data().value(QStringLiteral("secondPaneIssueKey")).toString());
}

void BacklogScreenAdapter::setPaneProportion(qreal proportion)
{
    // Each pane keeps at least a tenth of the space: 0.95 becomes 0.9 and 0.02 becomes 0.1.
    m_paneProportion = qBound(0.1, proportion, 0.9);
    Q_EMIT viewChanged();
    built();
}

void BacklogScreenAdapter::built()
{
    m_services->analytics.logEvent(AnalyticsEventKey::boardViewPage);
}

void BacklogScreenAdapter::refresh()
{
    load();
}

void BacklogScreenAdapter::searchOpened()
{
    m_services->analytics.logEvent(AnalyticsEventKey::topNavigationSearchButton);
    m_searchOpen = true;
    Q_EMIT viewChanged();
    built();
}

void BacklogScreenAdapter::searchChanged(const QString &text)
{
    m_services->backlog.add(SearchBacklogText{text});
}

void BacklogScreenAdapter::searchCleared()
{
    m_services->backlog.add(SearchBacklogText{QString()});
}

void BacklogScreenAdapter::searchClosed()
{
    // An empty search text goes to the component first, so that closing the field does not leave
    // the cards filtered by a text the user no longer sees.
    searchCleared();
    m_searchOpen = false;
    Q_EMIT viewChanged();
    built();
}

void BacklogScreenAdapter::selectFilter(int index)
{
    // The index comes from QML and may be older than the latest state, so it is checked against
    // the current list.
    if (index >= 0 && index < m_quickFilters.size())
        m_services->backlog.add(backlog::SelectFilter{m_quickFilters.at(index)});
}

void BacklogScreenAdapter::createSprint()
{
    auto closed = m_services->navigator.openScreen(sprint_sheets::createSprintForm,
                                                  {{QStringLiteral("boardId"), QString::number(m_boardId)}});
    // Whatever the form did, the backlog is read again.
    run(std::move(closed), [this](const QVariant &) { load(); });
}

void BacklogScreenAdapter::openMenu(QPointF tap)
{
    auto chosen = CommonFunctions::boardThreeDotsHeader(m_services->navigator, m_services->translate, tap);
    run(std::move(chosen), [this](const QVariantMap &result) {
        // A menu result without a "result" entry gives an empty string, which matches neither
        // branch, so nothing happens.
        const QString action = result.value(QStringLiteral("result")).toString();
        if (action == u"qrCode") {
            m_services->navigator.push(QStringLiteral("shakeFeedback"),
                                       {{QStringLiteral("link"), sprint_form::backlogLink(m_services->baseUrl(), m_boardId)},
                                        {QStringLiteral("name"), backlog_layout::tooltip(m_name)}});
        } else if (action == u"filter") {
            run(showFilterDialog(m_services->navigator, true), [](const QVariant &) {});
        }
    });
}

void BacklogScreenAdapter::back()
{
    // A screen opened from a link lies on the navigator's stack and is popped. Otherwise the board
    // view is shown in its place.
    if (m_isFromLink)
        m_services->navigator.pop();
    else
        m_services->showBoardView(board());
}

void BacklogScreenAdapter::openHomeSheet()
{
    if (!m_isFromLink)
        m_services->showHomeSheet();
}

void BacklogScreenAdapter::openSprintActions(int index)
{
    // The range tests must precede at(), which requires a valid index. The entry with kBacklogId
    // is the backlog itself and not a sprint, so it has no sprint actions.
    if (index < 0 || index >= m_sprints.size() || m_sprints.at(index).id == model::Sprint::kBacklogId)
        return;
    run(sprint_sheets::editSprint(m_services->navigator, board(), m_sprints.at(index)), [] {});
}
