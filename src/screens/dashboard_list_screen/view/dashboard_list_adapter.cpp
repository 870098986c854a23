/*
 * Turns the bloc's states into plain maps for QML, and turns typing and taps back into bloc
 * events. A loaded or busy state passes through viewOf, which also keeps its two lists in members;
 * a later tap arrives as a section name and a row number and is looked up in those members by
 * rowAt. The services must be set before start or an invokable method runs, because these use the
 * pointer directly.
 */
#include "screens/dashboard_list_screen/view/dashboard_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_bloc.h"
#include "screens/dashboard_list_screen/dashboard_list_screens.h"
#include "screens/dashboard_list_screen/dashboard_list_services.h"

#include <QQmlEngine>
#include <QVariantList>

namespace {

// Without a busy id no row is marked busy. Missing names, ids and addresses become empty texts, so
// QML finds the same five keys in each row.
QVariantList rowsOf(const QList<model::DashboardsModel> &dashboards, bool favourite, const std::optional<QString> &busyId)
{
    QVariantList rows;
    for (const model::DashboardsModel &dashboard : dashboards) {
        const QString id = dashboard.id.value_or(QString());
        rows << QVariantMap{{QStringLiteral("name"), dashboard.name.value_or(QString())},
                            {QStringLiteral("id"), id},
                            {QStringLiteral("busy"), busyId && *busyId == id},
                            {QStringLiteral("favourite"), favourite},
                            {QStringLiteral("viewUrl"), dashboard.view.value_or(QString())}};
    }
    return rows;
}

} // namespace

DashboardListAdapter::DashboardListAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

DashboardListAdapter::DashboardListAdapter(DashboardListServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void DashboardListAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<DashboardListServices>().get();
    start();
}

void DashboardListAdapter::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::dashboardListPage);
    m_services->bloc.add(dashboard_list::RequestDashboardList{});
    follow(m_services->bloc, [this](const dashboard_list::DashboardListState &state) { return viewOf(state); });
}

// More than a conversion: it also replaces m_favourites and m_others, which rowAt reads. A state
// that is neither loaded nor busy returns early and leaves both lists as they were.
StateView DashboardListAdapter::viewOf(const dashboard_list::DashboardListState &state)
{
    const auto *loaded = std::get_if<dashboard_list::DashboardListLoaded>(&state);
    const auto *busy = std::get_if<dashboard_list::AddRemoveFavorite>(&state);
    if (!loaded && !busy)
        return {QStringLiteral("DashboardListLoading"), {}};
    const std::optional<QString> busyId = busy ? std::optional(busy->dashboardId) : std::nullopt;
    // Past the check above one of the two pointers is set, so busy can be dereferenced whenever
    // loaded is null.
    m_favourites = loaded ? loaded->favourites : busy->favourites;
    m_others = loaded ? loaded->dashboards : busy->dashboards;
    if (m_favourites.isEmpty() && m_others.isEmpty())
        return {QStringLiteral("DashboardListEmpty"),
                {{QStringLiteral("text"), m_services->translate(QStringLiteral("thereAreNoDashboardsStTheMoment"),
                                                                QStringLiteral("There are no dashboards at the moment."))}}};
    QVariantList sections;
    // An empty list adds no section: with no favourites and three others the view has one section.
    // Rows keep the order of the stored list, so that a row number within a section is also the
    // index rowAt needs.
    const auto section = [&](const QString &name, const QString &key, const QString &english,
                             const QList<model::DashboardsModel> &rows, bool favourite) {
        if (!rows.isEmpty())
            sections << QVariantMap{{QStringLiteral("name"), name},
                                    {QStringLiteral("title"), m_services->translate(key, english)},
                                    {QStringLiteral("rows"), rowsOf(rows, favourite, busyId)}};
    };
    section(favoritesSection, QStringLiteral("favorites"), QStringLiteral("Favorites"), m_favourites, true);
    section(othersSection, QStringLiteral("allDashboards"), QStringLiteral("All Dashboards"), m_others, false);
    return {busy ? QStringLiteral("AddRemoveFavorite") : QStringLiteral("DashboardListLoaded"),
            {{QStringLiteral("sections"), sections}, {QStringLiteral("alignRight"), m_services->rightToLeft()}}};
}

// Gives null for an unknown section or a row outside its list: with three others, rows 0 to 2 are
// found, while -1 and 3 are not. The result points into a member list, so it must not be kept past
// the next state.
const model::DashboardsModel *DashboardListAdapter::rowAt(const QString &section, int row) const
{
    const QList<model::DashboardsModel> *rows = section == favoritesSection ? &m_favourites
                                                : section == othersSection  ? &m_others
                                                                            : nullptr;
    return rows && row >= 0 && row < rows->size() ? &rows->at(row) : nullptr;
}

void DashboardListAdapter::refresh()
{
    Q_EMIT searchCleared();
    m_services->bloc.add(dashboard_list::RequestDashboardList{});
}

void DashboardListAdapter::searchOpened()
{
    m_services->analytics.logEvent(AnalyticsEventKey::topNavigationSearchButton);
}

void DashboardListAdapter::searchChanged(const QString &text)
{
    m_services->bloc.add(dashboard_list::SearchDashboardList{text});
}

void DashboardListAdapter::searchClosed()
{
    m_services->bloc.add(dashboard_list::SearchDashboardList{QString()});
}

void DashboardListAdapter::tapStar(const QString &section, int row)
{
    // The second value is the opposite of the row's present favourite flag: true for a row of the
    // others, false for a favourite.
    if (const model::DashboardsModel *tapped = rowAt(section, row))
        m_services->bloc.add(dashboard_list::FavorizeDashboard{tapped->id, section != favoritesSection});
}

void DashboardListAdapter::open(const QString &section, int row)
{
    const model::DashboardsModel *tapped = rowAt(section, row);
    // A dashboard opens by its name and its page; a row without either has nothing to show.
    if (!tapped || tapped->name.value_or(QString()).isEmpty() || tapped->view.value_or(QString()).isEmpty())
        return;
    // The check above has ruled out a missing name or address, so both optionals can be
    // dereferenced. The texts are copied because tapped points into a list that a new state
    // replaces.
    const QString name = *tapped->name;
    const QString viewUrl = *tapped->view;
    // The home page choice and the recent item are written without waiting for either.
    run(m_services->storeHomePage(name, viewUrl), [] {});
    RecentlyViewed item;
    item.currentClickTimesStamp = m_services->clock.nowMs();
    item.itemURL = viewUrl;
    item.itemType = QStringLiteral("dashboard");
    item.itemName = name;
    item.userID = m_services->userId();
    m_services->addRecentItem(std::move(item));
    m_services->showOnHome(dashboard_list_screens::dashboardWebViewPage(name, viewUrl));
}

void DashboardListAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}
