/*
 * Connects the board list's QML to BoardListBloc in both directions. viewOf turns a loaded state
 * into a kind with plain maps and keeps that state in m_shown; taps and check boxes come back as
 * places in those lists and are looked up there. Changes to the search, the filter or the lists go
 * to the bloc as events and return as a new state. The services have to be set before start, which
 * asks for the first load and begins to follow the bloc.
 */
#include "screens/board_list_screen/view/boards_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_list_screen/bloc/board_list_bloc.h"
#include "screens/board_list_screen/board_list_services.h"
#include "screens/board_list_screen/view/board_tap.h"

#include <QQmlEngine>
#include <QVariantList>

#include <exception>

using namespace board_list;

namespace {

const QString recentSection = QStringLiteral("recent");
const QString allSection = QStringLiteral("all");

// The account's home page row: a failed write leaves the one stored before.
QCoro::Task<> storeBoardsHomePage(std::function<QCoro::Task<>(HomePageItem)> store, HomePageItem item)
{
    // Both parameters are taken by value, because the write may still be running when start has
    // returned and its locals are gone.
    try {
        co_await store(std::move(item));
    } catch (const std::exception &) {
    }
}

QVariantMap line(const QString &kind, const QString &section, int row, const QString &title)
{
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("section"), section},
            {QStringLiteral("row"), row},
            {QStringLiteral("title"), title}};
}

} // namespace

BoardsScreenAdapter::BoardsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

BoardsScreenAdapter::BoardsScreenAdapter(BoardsScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void BoardsScreenAdapter::componentComplete()
{
    // Without an engine the services given to the constructor stay in place. The pointer is a
    // plain one, so the services have to outlive the adapter.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<BoardsScreenServices>().get();
    start();
}

void BoardsScreenAdapter::start()
{
    // The lists live with the app; a new screen starts with an empty search, also in the component.
    m_services->bloc.add(SearchBoardList{QString()});
    m_services->bloc.add(RequestBoardList{});
    HomePageItem item;
    item.userId = m_services->userId();
    item.homePageId = QStringLiteral("boards");
    item.homePageTitle = QStringLiteral("boards");
    // The write runs on its own; the list is followed without waiting for it.
    run(storeBoardsHomePage(m_services->setHomePageSelection, std::move(item)), [] {});
    follow(m_services->bloc, [this](const BoardListState &state) { return viewOf(state); });
}

StateView BoardsScreenAdapter::viewOf(const BoardListState &state)
{
    const auto *loaded = std::get_if<BoardListLoaded>(&state);
    // m_shown keeps the last loaded lists while the placeholders show, so the open type sheet can
    // still look up its check boxes.
    if (!loaded)
        return {QStringLiteral("BoardListInitial"), {}};
    m_shown = *loaded;
    QVariantList types;
    // The order of m_shown.filter is kept, as setTypeChecked gets a place in this list back.
    for (const auto &[type, checked] : m_shown.filter)
        types << QVariantMap{{QStringLiteral("name"), type == model::BoardType::scrum ? QStringLiteral("SCRUM")
                                                                                      : QStringLiteral("KANBAN")},
                             {QStringLiteral("checked"), checked}};
    QVariantMap data{{QStringLiteral("types"), types}};
    // The types go along with the empty view too: the filter may be what emptied it, and the sheet
    // needs its check boxes to bring the boards back.
    if (m_shown.boards.isEmpty())
        return {QStringLiteral("BoardListEmpty"), data};
    // Two recent boards and three boards make seven lines: a heading, rows 0 and 1 of "recent", a
    // heading, rows 0 to 2 of "all". Without recent boards their heading is left out as well.
    QVariantList rows;
    if (!m_shown.recentBoards.isEmpty()) {
        rows << line(QStringLiteral("heading"), recentSection, -1,
                     m_services->translate(QStringLiteral("recentlyViewed"), QStringLiteral("Recently Viewed")));
        for (int i = 0; i < m_shown.recentBoards.size(); ++i)
            rows << line(QStringLiteral("board"), recentSection, i,
                         m_shown.recentBoards.at(i).label.value_or(QString()).trimmed());
    }
    rows << line(QStringLiteral("heading"), allSection, -1,
                 m_services->translate(QStringLiteral("allBoards"), QStringLiteral("All Boards")));
    for (int i = 0; i < m_shown.boards.size(); ++i)
        rows << line(QStringLiteral("board"), allSection, i, m_shown.boards.at(i).name.value_or(QString()).trimmed());
    data.insert(QStringLiteral("rows"), rows);
    return {QStringLiteral("BoardListLoaded"), data};
}

void BoardsScreenAdapter::search(const QString &text)
{
    // The field emptied by a tap says so too: the tap has cleared the search.
    if (m_clearingField)
        return;
    m_services->bloc.add(SearchBoardList{text});
}

void BoardsScreenAdapter::reload()
{
    m_services->bloc.add(RequestBoardList{});
}

void BoardsScreenAdapter::pulled(qreal overshoot)
{
    // A pull that ends at -61 loads again, one at exactly -60 does not.
    if (overshoot < -kPullDistance)
        reload();
}

void BoardsScreenAdapter::openFilterSheet()
{
    SheetOptions options;
    options.showTitleBar = false;
    // The sheet is handed this adapter itself, so its check boxes act on the same lists and
    // filter.
    run(m_services->navigator.showDialogOrBottomSheet(
            filterSheetName, {{QStringLiteral("adapter"), QVariant::fromValue(this)}}, options),
        [](const QVariant &) {});
}

void BoardsScreenAdapter::setTypeChecked(int type, bool checked)
{
    // Before the first loaded state the filter held is empty, so no place is in range.
    if (type < 0 || type >= m_shown.filter.size())
        return;
    m_services->bloc.add(FilterBoardsList{m_shown.filter.at(type).first, checked});
}

void BoardsScreenAdapter::open(const QString &section, int row)
{
    const bool recent = section == recentSection;
    const qsizetype count = recent ? m_shown.recentBoards.size() : m_shown.boards.size();
    // The count above treats an unknown section as All Boards, so such a name is turned away here.
    // The row may be out of date and is checked against the lists last shown.
    if ((!recent && section != allSection) || row < 0 || row >= count)
        return;
    // The board is a copy of its own: a new state that replaces m_shown during the steps below
    // does not change what is opened.
    const std::optional<model::Board> board =
        recent ? board_tap::boardOf(m_shown.recentBoards.at(row)) : board_tap::boardOf(m_shown.boards.at(row));
    // A menu entry whose id is no board id leads nowhere.
    if (!board)
        return;
    // The flag is up just while the signal is delivered, so it covers handlers that run directly.
    // SelectBoard then clears the bloc's text without emitting lists.
    m_clearingField = true;
    Q_EMIT searchCleared();
    m_clearingField = false;
    m_services->bloc.add(SelectBoard{});
    // Without a user id the record is stored under user 0.
    const qint64 user = m_services->userId().value_or(0);
    // The writes and the page switch do not wait for each other.
    m_services->addRecentItem(board_tap::viewedItemFor(*board, user, m_services->clock.nowMs()));
    HomePageSelectionValues values;
    values.sprintSupportEnabled = board_tap::isScrum(*board);
    values.title = board->name;
    values.boardId = board->id;
    run(m_services->preferences.setHomePageSelections(QStringLiteral("SingleBoard"), std::move(values)), [] {});
    m_services->showOnHome(board_tap::pageFor(*board));
}

void BoardsScreenAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}

void BoardsScreenAdapter::logShown()
{
    m_services->analytics.logEvent(AnalyticsEventKey::boardListPage);
}
