/*
 * Keeps the app-wide state behind the home shell: the Home page's content, the notification count
 * and the tracked issues with their stopwatches. Events arrive in onEvent and end in an Initial or
 * Loaded state, the latter built by emitLoaded from a page, the current count and an optional
 * strip. Handlers can overlap while they wait, so m_pageChoices numbers the page choices and an
 * older read gives way to a newer one. Trackers sit in four parallel lists, where one index means
 * the same issue in each, and the running ones are saved so that a later start can restore them.
 */
#include "screens/home_screen/home_screen_bloc.h"

#include "platform/crash_reporter.h"

#include "core/bloc/overloaded.h"
#include "core/clock/clock.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/notifications_api_calls.h"

#include <boost/json.hpp>

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcHomeScreen, "trelliq.home")

HomeScreenBloc::HomeScreenBloc(HomeScreenServices services)
    : Bloc(HomeScreenInitial{})
    , m_services(std::move(services))
    , m_homePageKinds{HomePageSelection::Dashboards, HomePageSelection::Boards, HomePageSelection::Projects,
                      HomePageSelection::Filters}
{
    // Read from the member, because the parameter has been moved from by now. Asset management
    // comes before Tempo when both are enabled.
    if (m_services.assetsEnabled)
        m_homePageKinds << HomePageSelection::AssetManagement;
    if (m_services.tempoEnabled)
        m_homePageKinds << HomePageSelection::Tempo;
}

HomeScreenBloc::~HomeScreenBloc() = default;

QString HomeScreenBloc::badgeText(qint64 count)
{
    // 9 gives "9" and 10 gives "9+". Zero stays "0", the text by which the shell's adapter hides
    // the badge.
    return count >= 10 ? QStringLiteral("9+") : QString::number(count);
}

QCoro::Task<> HomeScreenBloc::onEvent(HomeScreenEvent event)
{
    try {
        if (const auto *read = std::get_if<GetHomePageSelection>(&event)) {
            co_await readHomePage(read->clearOnly);
        } else if (std::holds_alternative<AddNotificationCountByOne>(event)) {
            // Raised before the first wait, so two messages in quick succession both count even if
            // storing the first is still under way.
            ++m_notificationCount;
            co_await storeCount(false);
        } else if (std::holds_alternative<MakeNotificationCountZero>(event)) {
            m_notificationCount = 0;
            co_await storeCount(true);
        } else {
            std::visit(Overloaded{
                           [this](const SetHomeScreen &set) {
                               // Makes a stored page still being read out of date, so it cannot
                               // replace this choice when it arrives.
                               ++m_pageChoices;
                               m_currentPage = set.page;
                               emitLoaded(m_currentPage, currentStrip());
                           },
                           [this](const SetHomeScreenLoading &) { emit(HomeScreenInitial{}); },
                           [this](const ShowHomeBottomSheet &) {
                               if (m_services.showHomeSheet)
                                   m_services.showHomeSheet();
                           },
                           [this](const StartIssueTracking &start) { startTracking(start); },
                           [this](const PauseIssueTracking &pause) { pauseTracking(pause); },
                           [](const auto &) {},
                       },
                       event);
        }
    } catch (const std::exception &error) {
        qCDebug(lcHomeScreen).noquote() << "e :" << error.what();
        // An error that reaches this point must not leave the shell without content, so the issues
        // assigned to the user are shown. A page already loaded stays.
        if (!std::holds_alternative<HomeScreenLoadedState>(state()))
            emitLoaded(HomePages::issueList(QStringLiteral("assignedToMe"), HomePages::assignedToMeJql,
                                            HomePages::assignedToMeJql));
    }
}

QCoro::Task<> HomeScreenBloc::readHomePage(bool clearOnly)
{
    // This read's own number. SetHomeScreen or another read raises m_pageChoices, and the
    // comparisons after the waits then end this read. With clearOnly the raise also cancels a read
    // in progress.
    const quint64 choice = ++m_pageChoices;
    if (clearOnly) {
        emit(HomeScreenInitial{});
        co_return;
    }
    m_currentPage = {};
    co_await readNotificationCount();
    restoreTrackers();
    // The count and the trackers are kept even when the page choice is out of date; only the page
    // is given up.
    if (choice != m_pageChoices)
        co_return;
    emit(HomeScreenInitial{});
    try {
        const boost::json::object stored = co_await m_services.preferences.getHomePageSelection();
        // Checked again because reading the preference is another wait during which a page may be
        // chosen.
        if (choice != m_pageChoices)
            co_return;
        const auto kind = stored.if_contains("homePageSelection");
        qCDebug(lcHomeScreen).noquote() << "value[homePageSelection] :"
                                        << (kind && kind->is_string() ? kind->get_string().c_str() : "");
        // A selection that cannot be turned into a page throws before the assignment, so
        // m_currentPage stays empty and the state stays Initial.
        m_currentPage = HomePages::fromSelection(stored);
    } catch (const std::exception &error) {
        // The Home page stays without content until the next choice.
        qCDebug(lcHomeScreen).noquote() << "e1 :" << error.what();
        co_return;
    }
    emitLoaded(m_currentPage, currentStrip());
}

QCoro::Task<> HomeScreenBloc::readNotificationCount()
{
    // The count is an account's: with nobody signed in there is none to read.
    if (!m_services.currentUser())
        co_return;
    try {
        const QString stored = co_await m_services.preferences.getNotificationCount();
        if (stored.isEmpty()) {
            // Asked afresh at every start until a count event has stored one.
            // Awaited with named arguments: GCC 12 destroys temporaries of a co_await's call twice.
            const std::optional<User> user = m_services.currentUser();
            const QString username = user ? user->username.value_or(QString()) : QString();
            const qint64 answered = co_await m_services.notifications.getNotificationCount(username);
            m_notificationCount = answered;
        } else {
            // Text that is not a number gives 0, and the write below then replaces it with "0".
            m_notificationCount = stored.toLongLong();
            const QString count = QString::number(m_notificationCount);
            co_await m_services.preferences.setNotificationCount(count);
        }
    } catch (const std::exception &error) {
        // A failure is recorded but not passed on, so the Home page still loads, with whatever
        // count is in memory.
        qCDebug(lcHomeScreen).noquote() << "reading the notification count failed:" << error.what();
        m_services.crashes.recordError(QStringLiteral("reading the notification count failed: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> HomeScreenBloc::storeCount(bool emitWhenStoringFails)
{
    try {
        const QString count = QString::number(m_notificationCount);
        co_await m_services.preferences.setNotificationCount(count);
    } catch (const std::exception &error) {
        qCDebug(lcHomeScreen).noquote() << "storing the notification count failed:" << error.what();
        // A new message whose count could not be stored leaves the view as it was, though the
        // raised number stays in memory for the next state. Clearing the count passes true, so the
        // badge goes even when storing fails.
        if (!emitWhenStoringFails)
            co_return;
    }
    // A count change keeps the strip of the tracked issue.
    emitLoaded(m_currentPage, currentStrip());
}

void HomeScreenBloc::startTracking(const StartIssueTracking &start)
{
    // Keys stay in the list after a pause, so an issue that was tracked and paused is also ignored
    // here.
    if (m_trackedIssueKeys.contains(start.key))
        return;
    // The four lists grow together; adding to one without the others would pair a key with another
    // issue's stopwatch or description. The stopwatch gets the clock's present time, while the
    // event's own startTime is only kept in the list. With two trackers present, the new one has
    // index 2.
    m_stopwatches.push_back(std::make_shared<IssueStopwatch>(m_services.clock, m_services.clock.nowMs()));
    m_trackedIssueKeys << start.key;
    m_trackerStartTimes << start.startTime;
    m_trackerDescriptions << start.description;
    m_currentTrackerIndex = int(m_stopwatches.size()) - 1;
    saveRunningTrackers();
    // Initial first: the view rebuilds even when the loaded state looks the same.
    emit(HomeScreenInitial{});
    emitLoaded(HomePages::fresh(HomePageScreens::tempoMenu), stripAt(m_currentTrackerIndex, start.description));
}

void HomeScreenBloc::pauseTracking(const PauseIssueTracking &pause)
{
    const int index = int(m_trackedIssueKeys.indexOf(pause.key));
    if (index < 0)
        return;
    // Stopped before saving, which writes only running stopwatches, and before the strip is built,
    // which copies the running flag. The paused issue thus leaves the saved list but keeps its
    // place in memory.
    m_stopwatches.at(size_t(index))->stop();
    saveRunningTrackers();
    qCDebug(lcHomeScreen).noquote() << "DATE :" << pause.pausedAt.toString(Qt::ISODateWithMs);
    emit(HomeScreenInitial{});
    emitLoaded(HomePages::fresh(HomePageScreens::logTempoTime), stripAt(index, pause.description));
}

void HomeScreenBloc::restoreTrackers()
{
    if (!m_services.loadTrackers)
        return;
    // Parsing with an error code keeps damaged or empty text from throwing; it simply restores
    // nothing.
    boost::system::error_code error;
    const boost::json::value kept = boost::json::parse(m_services.loadTrackers().toStdString(), error);
    if (error || !kept.is_array())
        return;
    for (const boost::json::value &entry : kept.get_array()) {
        const boost::json::object *tracker = entry.if_object();
        const boost::json::value *key = tracker ? tracker->if_contains("key") : nullptr;
        const boost::json::value *started = tracker ? tracker->if_contains("startedAtMs") : nullptr;
        const boost::json::value *description = tracker ? tracker->if_contains("description") : nullptr;
        // The key and the start time are required, the description is not. A start such as
        // 1700000000000 is read as an int64, but 1.7e12 is read as a double and its entry is
        // skipped.
        if (!key || !key->is_string() || !started || !started->is_int64())
            continue;
        const QString issueKey = QString::fromStdString(std::string(key->get_string()));
        // This runs at each full read of the Home page, so trackers already in memory must not be
        // added twice.
        if (m_trackedIssueKeys.contains(issueKey))
            continue;
        // Built on the saved start time instead of the present one, so the time the app was closed
        // is not lost.
        m_stopwatches.push_back(std::make_shared<IssueStopwatch>(m_services.clock, started->get_int64()));
        m_trackedIssueKeys << issueKey;
        m_trackerStartTimes << QDateTime::fromMSecsSinceEpoch(started->get_int64());
        m_trackerDescriptions << (description && description->is_string()
                                      ? QString::fromStdString(std::string(description->get_string()))
                                      : QString());
        // The last entry restored becomes the current one and shows in the strip.
        m_currentTrackerIndex = int(m_stopwatches.size()) - 1;
    }
}

void HomeScreenBloc::saveRunningTrackers() const
{
    if (!m_services.saveTrackers)
        return;
    boost::json::array running;
    for (size_t i = 0; i < m_stopwatches.size(); ++i) {
        if (!m_stopwatches.at(i)->isRunning())
            continue;
        running.push_back(boost::json::object{{"key", m_trackedIssueKeys.at(qsizetype(i)).toStdString()},
                                              {"description", m_trackerDescriptions.at(qsizetype(i)).toStdString()},
                                              {"startedAtMs", m_stopwatches.at(i)->startedAtMs()}});
    }
    // Writes the whole list each time. When nothing runs it writes an empty array, which clears
    // trackers saved earlier.
    m_services.saveTrackers(QString::fromStdString(boost::json::serialize(running)));
}

std::optional<TrackerStrip> HomeScreenBloc::currentStrip() const
{
    // A negative index means that no issue has been tracked, so the Loaded state carries no strip.
    if (m_currentTrackerIndex < 0)
        return std::nullopt;
    return stripAt(m_currentTrackerIndex, m_trackerDescriptions.at(m_currentTrackerIndex));
}

TrackerStrip HomeScreenBloc::stripAt(int index, const QString &description) const
{
    // The strip shares the stopwatch, so the view can read the elapsed time as it grows without a
    // new state. The running flag is a copy and needs a new state to change. The index must lie
    // within the lists.
    const std::shared_ptr<IssueStopwatch> &stopwatch = m_stopwatches.at(size_t(index));
    return {stopwatch, stopwatch->isRunning(), m_trackedIssueKeys.at(index), description};
}

void HomeScreenBloc::emitLoaded(HomePage page, std::optional<TrackerStrip> tracker)
{
    // The badge text is made here from the count in memory, so a Loaded state shows the newest
    // count whichever event led to it.
    emit(HomeScreenLoadedState{std::move(page), badgeText(m_notificationCount), std::move(tracker)});
}
