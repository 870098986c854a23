/*
 * Feeds the sheet's lists to QML and turns a tapped row into a page change, an issue view or a
 * scan. start() stores the services and, when there is a user id, opens two live queries whose
 * callbacks replace the row lists and emit recentChanged. Taps arrive as row numbers, so the lists
 * handed to the view and those the tap methods read must keep the same order. Closing goes through
 * closeThen(), which acts once per controller because m_closing is not set back.
 */
#include "screens/home_screen/home_sheet_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/sqlite/app_database.h"
#include "local_data/sqlite/watched_query.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/home_sheet_rules.h"
#include "screens/home_screen/home_sheet_services.h"

#include <QQmlEngine>

namespace {

constexpr qsizetype kRecentRows = 5;

} // namespace

HomeSheetController::HomeSheetController(QObject *parent)
    : QObject(parent)
{
    // Connected here because the other constructor delegates to this one, so both get it.
    connect(&m_slide, &HomeSheetSlide::dismissRequested, this, &HomeSheetController::dismiss);
}

HomeSheetController::HomeSheetController(HomeSheetServices &services, QObject *parent)
    : HomeSheetController(parent)
{
    start(services);
}

// Defaulted here, where WatchedQuery is complete: the header only declares it, and unique_ptr
// needs the full type to delete the queries.
HomeSheetController::~HomeSheetController() = default;

void HomeSheetController::componentComplete()
{
    // Without a QML engine nothing is started here; the constructor that takes services starts at
    // once instead.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<HomeSheetServices>());
}

void HomeSheetController::start(HomeSheetServices &services)
{
    // Set before the user check, so choices and closing also work without a user id; only the
    // recent lists stay empty then.
    m_services = &services;
    const std::optional<qint64> userId = services.userId();
    if (!userId)
        return;
    m_issuesQuery = services.database.getAllRecentIssues(*userId);
    m_issuesQuery->listen([this](const QList<RecentlyViewed> &rows) {
        // Cuts the list itself, not just its view, so tapRecent() rejects rows past the fifth.
        // Three rows stay three.
        m_recentIssues = rows.mid(0, kRecentRows);
        Q_EMIT recentChanged();
    });
    m_itemsQuery = services.database.getAllRecentItems(*userId);
    m_itemsQuery->listen([this](const QList<RecentlyViewed> &rows) {
        m_recentItems = rows.mid(0, kRecentRows);
        Q_EMIT recentChanged();
    });
}

// Row n comes from item n, the index tapRecent() expects back. Missing names and types become
// empty text.
QVariantList HomeSheetController::rowsOf(const QList<RecentlyViewed> &items)
{
    QVariantList rows;
    for (const RecentlyViewed &item : items) {
        const HomeSheetRules::RowIcon icon = HomeSheetRules::iconFor(item);
        rows << QVariantMap{{QStringLiteral("title"), item.itemName.value_or(QString())},
                            {QStringLiteral("type"), item.itemType.value_or(QString())},
                            {QStringLiteral("icon"), icon.name},
                            {QStringLiteral("iconUrl"), icon.url}};
    }
    return rows;
}

QVariantList HomeSheetController::predefinedFilters() const
{
    QVariantList rows;
    for (const HomeSheetRules::PredefinedFilter &filter : HomeSheetRules::predefinedFilters())
        rows << QVariantMap{{QStringLiteral("title"), m_services ? m_services->translate(filter.titleKey, filter.fallback)
                                                                 : filter.fallback}};
    return rows;
}

QVariantList HomeSheetController::choices() const
{
    QVariantList rows;
    if (!m_services)
        return rows;
    for (const HomePageSelection kind : offeredKinds()) {
        const QString key = homePageSelectionKey(kind);
        rows << QVariantMap{{QStringLiteral("title"), m_services->translate(key, key)},
                            {QStringLiteral("kind"), key},
                            {QStringLiteral("icon"), HomeSheetRules::choiceFor(kind).icon}};
    }
    return rows;
}

// Shared by choices() and tapChoice(), so a row number means the same kind in both. If the second
// of three kinds has no screen to show, row 1 is the third kind; filtering in one place only would
// make that tap pick the wrong page.
QList<HomePageSelection> HomeSheetController::offeredKinds() const
{
    QList<HomePageSelection> kinds;
    if (!m_services)
        return kinds;
    for (const HomePageSelection kind : m_services->bloc.homePageKinds()) {
        if (m_services->screenLanded(HomeSheetRules::choiceFor(kind).page.screen))
            kinds << kind;
    }
    return kinds;
}

void HomeSheetController::closeThen(std::function<void()> next)
{
    if (!m_services || m_closing)
        return;
    // Set before the collapse starts, so a second tap during the slide can't pop another screen.
    m_closing = true;
    Navigator &navigator = m_services->navigator;
    // The pop must come before next(), or it would remove a screen that next() has just pushed.
    // The lambda holds the navigator itself because the pop can end this controller.
    m_tasks.run(m_slide.collapse(), [&navigator, next = std::move(next)] {
        navigator.pop();
        next();
    });
}

void HomeSheetController::dismiss()
{
    closeThen([] {});
}

void HomeSheetController::tapPredefinedFilter(int row)
{
    const QList<HomeSheetRules::PredefinedFilter> &filters = HomeSheetRules::predefinedFilters();
    // m_closing is tested here as well as in closeThen() because the event is logged first; a
    // second tap during the slide would otherwise be logged too.
    if (!m_services || m_closing || row < 0 || row >= filters.size())
        return;
    const HomeSheetRules::PredefinedFilter &filter = filters.at(row);
    m_services->analytics.logEvent(filter.event);
    HomeScreenBloc &bloc = m_services->bloc;
    // Not stored: the next start shows the stored home page again.
    closeThen([&bloc, page = HomePages::issueList(filter.titleKey, filter.jql, filter.jql)] { bloc.add(SetHomeScreen{page}); });
}

void HomeSheetController::tapChoice(int row)
{
    const QList<HomePageSelection> kinds = offeredKinds();
    // The early m_closing test also keeps a late tap from storing a choice whose page would never
    // be set.
    if (!m_services || m_closing || row < 0 || row >= kinds.size())
        return;
    const HomeSheetRules::Choice choice = HomeSheetRules::choiceFor(kinds.at(row));
    m_services->analytics.logEvent(choice.event);
    // Every other stored entry goes back to its empty value; the write ends also after the sheet.
    m_tasks.run(m_services->preferences.setHomePageSelections(choice.storedText), [] {});
    HomeScreenBloc &bloc = m_services->bloc;
    closeThen([&bloc, page = choice.page] { bloc.add(SetHomeScreen{page}); });
}

void HomeSheetController::tapRecentIssue(int row)
{
    tapRecent(m_recentIssues, row);
}

void HomeSheetController::tapRecentItem(int row)
{
    tapRecent(m_recentItems, row);
}

void HomeSheetController::tapScanQr()
{
    if (!m_services)
        return;
    closeThen([scan = m_services->scanAndFollow] {
        if (scan)
            scan();
    });
}

void HomeSheetController::tapRecent(const QList<RecentlyViewed> &items, int row)
{
    if (!m_services || row < 0 || row >= items.size())
        return;
    // Worked out before closing and copied into the lambda, since a query update may replace the
    // row while the sheet slides.
    const HomeSheetRules::RecentAction action = HomeSheetRules::actionFor(items.at(row));
    HomeScreenBloc &bloc = m_services->bloc;
    Navigator &navigator = m_services->navigator;
    closeThen([action, &bloc, &navigator] {
        switch (action.kind) {
        case HomeSheetRules::RecentAction::Kind::SetHomeScreen:
            bloc.add(SetHomeScreen{action.page});
            break;
        case HomeSheetRules::RecentAction::Kind::OpenIssue:
            navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), action.issueKey}});
            break;
        // A row without a usable target still closes the sheet.
        case HomeSheetRules::RecentAction::Kind::Nothing:
            break;
        }
    });
}
