/*
 * Backs one home shell view: it tracks the page shown and turns taps, back and strip actions into
 * bloc events, navigation and analytics. Content flows the other way, from the bloc's state
 * through viewOf for the badge and strip and through homeView for the Home page. An adapter made
 * by QML starts in componentComplete, one made with services starts in its constructor, and both
 * go through start(). Until then m_services is null, so the actions that need it do nothing and
 * the views are empty. The page and layout live here, while the count, trackers and Home content
 * belong to the shared bloc.
 */
#include "screens/home_screen/home_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/home_shell_services.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QDateTime>
#include <QQmlEngine>

namespace {

void callIfSet(const std::function<void()> &step)
{
    if (step)
        step();
}

} // namespace

HomeScreenAdapter::HomeScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

HomeScreenAdapter::HomeScreenAdapter(HomeShellServices &services, QString initialPage, QObject *parent)
    : BlocAdapter(parent)
    , m_initialPage(std::move(initialPage))
{
    start(services);
}

HomeScreenAdapter::~HomeScreenAdapter()
{
    // An adapter that never started was never set in the context, so it has nothing to clear.
    if (m_services)
        m_services->context.clear(this);
}

void HomeScreenAdapter::componentComplete()
{
    // QML has assigned the declared properties by now, so start() sees the initialPage given in
    // the markup. Without an engine the adapter stays unstarted.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<HomeShellServices>());
}

void HomeScreenAdapter::start(HomeShellServices &services)
{
    // Set first because the steps below, and the handlers they connect, read m_services.
    m_services = &services;
    callIfSet(services.requestMainPermissions);
    services.context.set(this);
    callIfSet(services.checkTimezone);
    if (services.initNotifications)
        services.initNotifications(this);
    // Every state may carry another page, also when the bar shows the same.
    connect(&services.bloc, &BlocBase::stateChanged, this, &HomeScreenAdapter::homeViewChanged);
    // A window that turns wide shows the Issues page beside the selected issue's details.
    m_wideList = services.navigator.isDesktopOrTablet();
    // The signal can come for every resize, so homeViewChanged is emitted only when the window
    // crosses between narrow and wide. m_wideList holds the last known side and is read before
    // connecting, which gives the first signal something to compare with.
    connect(&services.navigator, &Navigator::windowSizeChanged, this, [this] {
        if (m_wideList == m_services->navigator.isDesktopOrTablet())
            return;
        m_wideList = !m_wideList;
        Q_EMIT homeViewChanged();
    });
    follow(services.bloc, [this](const HomeScreenBlocState &state) { return viewOf(state); });
    // Sent after follow() and the stateChanged connection are in place, so the states this read
    // produces reach the view.
    services.bloc.add(GetHomePageSelection{});
    // An unknown or empty name gives Home, which is already the current page, so nothing is
    // emitted then.
    showPage(HomePageIndex::fromName(m_initialPage));
    if (services.listenSharedItems)
        services.listenSharedItems(this);
    // Runs last, when the shell is registered, subscribed and on its first page.
    callIfSet(services.context.takeOnSwitched());
}

void HomeScreenAdapter::setInitialPage(const QString &page)
{
    if (m_initialPage == page)
        return;
    // A change after start() updates the property but does not move the shell, because the name is
    // turned into a page once, in start().
    m_initialPage = page;
    Q_EMIT currentPageChanged();
}

void HomeScreenAdapter::setLargeLayout(bool large)
{
    if (m_largeLayout == large)
        return;
    // The layout and the page are both changed before the signal, so a handler reading
    // currentIndex never combines the large layout with the Create page.
    m_largeLayout = large;
    // The Create page exists only on phones.
    if (large && m_page == Pages::Create)
        m_page = Pages::Home;
    Q_EMIT currentPageChanged();
    // The Home page's issue list turns into list and details, or back.
    Q_EMIT homeViewChanged();
}

// The reverse of HomePageIndex::fromName: the names must stay the same in both, or a page name
// handed back as initialPage would open Home.
QString HomeScreenAdapter::screenOfPage(Pages page)
{
    switch (page) {
    case Pages::Home: return QStringLiteral("Home");
    case Pages::AdvancedSearch: return QStringLiteral("AdvancedSearch");
    case Pages::Create: return QStringLiteral("Create");
    case Pages::Notifications: return QStringLiteral("Notifications");
    case Pages::Settings: return QStringLiteral("Settings");
    }
    return QStringLiteral("Home");
}

QString HomeScreenAdapter::currentPageName() const
{
    return screenOfPage(m_page);
}

int HomeScreenAdapter::currentIndex() const
{
    return HomePageIndex::fromPageToIndex(m_page, m_largeLayout);
}

void HomeScreenAdapter::showPage(Pages page)
{
    if (m_page == page)
        return;
    // Marks the page being left; opened() adds the current one itself. Going Home, Create,
    // Settings sets bit 0 and then bit 2, so m_opened is 5 and createOpened stays true on
    // Settings.
    m_opened |= 1u << unsigned(m_page);
    m_page = page;
    Q_EMIT currentPageChanged();
}

void HomeScreenAdapter::tapItem(int index)
{
    if (!m_services)
        return;
    // The same index can mean different pages: 2 is Create on a phone and Notifications on a large
    // layout.
    const Pages page = HomePageIndex::fromIndexToPage(index, m_largeLayout);
    // Home tapped again offers the home sheet, until the home pages' own
    // title chevrons lead there.
    if (page == Pages::Home && m_page == Pages::Home)
        m_services->bloc.add(ShowHomeBottomSheet{});
    // Must follow the Home check above, which compares with the page shown before the tap;
    // otherwise the first tap back to Home would also open the sheet. The analytics event is
    // logged even when the page does not change.
    showPage(page);
    m_services->analytics.logEvent(HomePageIndex::pageViewEvent(page));
    if (page == Pages::Notifications)
        m_services->bloc.add(MakeNotificationCountZero{});
}

void HomeScreenAdapter::back()
{
    if (m_page != Pages::Home) {
        showPage(Pages::Home);
        return;
    }
    if (m_services)
        callIfSet(m_services->leaveApp);
}

void HomeScreenAdapter::pauseTracking()
{
    if (!m_services)
        return;
    // The issue is taken from the strip on show, so without a loaded state or a strip there is
    // nothing to pause. The description travels with the event because the bloc puts it into the
    // paused strip.
    const auto *loaded = std::get_if<HomeScreenLoadedState>(&m_services->bloc.state());
    if (!loaded || !loaded->tracker)
        return;
    m_services->bloc.add(PauseIssueTracking{loaded->tracker->issueKey, loaded->tracker->trackerDescription,
                                            QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs())});
}

void HomeScreenAdapter::openTrackers()
{
    if (m_services)
        m_services->navigator.push(QStringLiteral("tempoTrackers"));
}

void HomeScreenAdapter::openCreate()
{
    if (!m_services)
        return;
    // The dialog can be left by a tap beside it or Escape; the form stays for the next opening.
    ScreenOptions options;
    options.barrierDismissible = true;
    QCoro::Task<QVariant> opened = m_services->navigator.openScreen(QStringLiteral("createHome"), {}, options);
    // The adapter runs the task to its end, and the dialog's result is ignored.
    run(std::move(opened), [](const QVariant &) {});
}

QString HomeScreenAdapter::elapsedText() const
{
    if (!m_services)
        return IssueStopwatch::format(0);
    const auto *loaded = std::get_if<HomeScreenLoadedState>(&m_services->bloc.state());
    // The strip's stopwatch is a pointer and is checked too; anything missing shows as zero
    // elapsed time.
    const bool hasStopwatch = loaded && loaded->tracker && loaded->tracker->stopwatch;
    return IssueStopwatch::format(hasStopwatch ? loaded->tracker->stopwatch->elapsedMs() : 0);
}

QVariantMap HomeScreenAdapter::pageView(const QString &screen, const QVariantMap &arguments) const
{
    if (!m_services)
        return {};
    // The identity is the screen name alone, so the same screen with other arguments still counts
    // as the same view.
    return {{QStringLiteral("identity"), screen},
            {QStringLiteral("source"), m_services->navigator.screenSource(screen)},
            {QStringLiteral("properties"), m_services->navigator.screenProperties(screen, arguments)}};
}

QVariantMap HomeScreenAdapter::homeView() const
{
    const auto *loaded = m_services ? std::get_if<HomeScreenLoadedState>(&m_services->bloc.state()) : nullptr;
    if (!loaded || loaded->page.isEmpty())
        return {};
    const HomePage &page = loaded->page;
    // The list screen is chosen at each read from the window's present size, which is why a layout
    // or width change only has to emit homeViewChanged.
    const QString screen = page.screen == issue_list_screens::screenName
        ? issue_list_screens::listScreenFor(m_services->navigator)
        : page.screen;
    // The identity includes the resolved screen name, so switching between the list and the
    // two-pane screen builds a new view even for the same page. Screen "tempoMenu" with identity
    // "7" gives "tempoMenu|7".
    return {{QStringLiteral("screen"), screen},
            {QStringLiteral("identity"), screen + QLatin1Char('|') + page.identity},
            {QStringLiteral("source"), m_services->navigator.screenSource(screen)},
            {QStringLiteral("properties"), m_services->navigator.screenProperties(screen, page.arguments)}};
}

StateView HomeScreenAdapter::viewOf(const HomeScreenBlocState &state) const
{
    const auto *loaded = std::get_if<HomeScreenLoadedState>(&state);
    if (!loaded)
        return StateView{QStringLiteral("Initial"), {{QStringLiteral("showBadge"), true}, {QStringLiteral("badge"), QString()}}};
    const std::optional<TrackerStrip> &tracker = loaded->tracker;
    // A badge of "0" is hidden, while "9+" is shown like any other text. Without a tracker the
    // strip fields are false or empty, so the view can read them without checking first.
    return StateView{
        QStringLiteral("Loaded"),
        {{QStringLiteral("badge"), loaded->notificationBadge},
         {QStringLiteral("showBadge"), loaded->notificationBadge != QLatin1String("0")},
         {QStringLiteral("hasStrip"), tracker.has_value()},
         {QStringLiteral("trackerRunning"), tracker && tracker->isTrackerRunning},
         {QStringLiteral("issueKey"), tracker ? tracker->issueKey : QString()},
         {QStringLiteral("trackerDescription"), tracker ? tracker->trackerDescription : QString()}}};
}
