#pragma once

#include "core/bloc/bloc.h"
#include "local_data/records/home_page_selection.h"
#include "screens/home_screen/home_screen_event.h"
#include "screens/home_screen/home_screen_services.h"
#include "screens/home_screen/home_screen_state.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

/// The home shell's component, app-wide: what the Home page shows (from the
/// account's stored choice or a screen that sets itself), the unread count
/// behind the Notifications badge, and the per-issue stopwatches of the
/// Tempo tracker. Its data outlive the shell's views and account switches.
class HomeScreenBloc : public Bloc<HomeScreenEvent, HomeScreenBlocState>
{
public:
    explicit HomeScreenBloc(HomeScreenServices services);

    /// The choices the home sheet offers.
    const QList<HomePageSelection> &homePageKinds() const { return m_homePageKinds; }
    const HomePage &currentPage() const { return m_currentPage; }
    qint64 notificationCount() const { return m_notificationCount; }

    /// "9+" from ten on, else the count.
    static QString badgeText(qint64 count);

protected:
    ~HomeScreenBloc() override;

    QCoro::Task<> onEvent(HomeScreenEvent event) override;

private:
    QCoro::Task<> readHomePage(bool clearOnly);
    QCoro::Task<> readNotificationCount();
    QCoro::Task<> storeCount(bool emitWhenStoringFails);
    void startTracking(const StartIssueTracking &start);
    void pauseTracking(const PauseIssueTracking &pause);
    void emitLoaded(HomePage page, std::optional<TrackerStrip> tracker = std::nullopt);
    TrackerStrip stripAt(int index, const QString &description) const;
    /// The strip of the last started stopwatch, if any.
    std::optional<TrackerStrip> currentStrip() const;
    /// Takes over the trackers that ran when the process last ended.
    void restoreTrackers();
    void saveRunningTrackers() const;

    HomeScreenServices m_services;
    QList<HomePageSelection> m_homePageKinds;
    HomePage m_currentPage;
    // Counts the page choices (a read of the stored choice, a page set): a read still
    // waiting when a newer choice comes shows nothing, or it would undo that choice.
    quint64 m_pageChoices = 0;
    qint64 m_notificationCount = 0;
    std::vector<std::shared_ptr<IssueStopwatch>> m_stopwatches;
    QStringList m_trackedIssueKeys;
    QStringList m_trackerDescriptions;
    QList<QDateTime> m_trackerStartTimes;
    int m_currentTrackerIndex = -1;
};
