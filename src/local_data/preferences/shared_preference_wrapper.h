#pragma once

#include "config_manager/config_model.h"
#include "local_data/records/local_user_state.h"
#include "local_data/preferences/preference_records.h"
#include "model/list_view/filter_data.h"
#include "model/list_view/jira_project_field.h"
#include "model/queue/queue.h"
#include "local_data/preferences/preference_store.h"
#include "local_data/records/user.h"
#include "config_manager/theme_type.h"

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class AppDatabase;
class Clock;
class KeyValueStore;

/// What the preference store reads from the app: the active account (for the
/// per-account keys), the brand record (for defaults) and the database (for
/// the start-up state).
struct PreferenceSources
{
    std::function<std::optional<User>()> currentUser;
    std::function<std::optional<ConfigModel>()> brandConfig;
    std::function<AppDatabase *()> database;
};

/// The named values of a home-page choice; what is not given is stored as the
/// empty text, 0 or false.
struct HomePageSelectionValues
{
    std::optional<QString> title = std::nullopt;
    std::optional<QString> jql = std::nullopt;
    std::optional<QString> projectKey = std::nullopt;
    std::optional<QString> projectTypeKey = std::nullopt;
    std::optional<QString> viewUrl = std::nullopt;
    std::optional<QString> workspaceId = std::nullopt;
    std::optional<QString> schema = std::nullopt;
    std::optional<QString> aql = std::nullopt;
    std::optional<QString> objecttype = std::nullopt;
    std::optional<qint64> boardId = std::nullopt;
    std::optional<qint64> projectId = std::nullopt;
    std::optional<bool> showProjectQueues = std::nullopt;
    std::optional<bool> sprintSupportEnabled = std::nullopt;
    std::optional<bool> showBackButton = std::nullopt;
};

/// Settings and markers that outlive a run, kept in the platform key-value
/// store (KeyValueStore) under the keys of preference_keys. Every operation
/// answers asynchronously; an absent key reads as its default; failures are
/// PreferenceError or StoreError. Per-account keys start with the active
/// account's base URL and user name.
class SharedPreferenceWrapper
{
public:
    /// `store` and `clock` outlive the object.
    SharedPreferenceWrapper(KeyValueStore &store, const Clock &clock, PreferenceSources sources);

    // Global keys.
    QCoro::Task<LocalUserState> getUserState();
    QCoro::Task<bool> setIsFirstTime();
    QCoro::Task<bool> setIsLoggedIn(bool value);
    QCoro::Task<std::optional<qint64>> getLastUserId();
    QCoro::Task<bool> setLastUserId(qint64 id);
    QCoro::Task<QString> getLocale();
    QCoro::Task<> setLocale(QString code);
    QCoro::Task<ThemeType> getThemeMode();
    QCoro::Task<> setThemeMode(ThemeType mode);
    QCoro::Task<QString> getRegistrationId();
    QCoro::Task<> setRegistrationId(QString token);
    QCoro::Task<qint64> getLastUpdateCheck();
    QCoro::Task<> setLastUpdateCheck(qint64 ms);
    /// 24 whole hours or more since the last update check (by Clock).
    QCoro::Task<bool> isCheckForUpdateMoreThan24Hours();
    QCoro::Task<std::optional<QString>> getLastSavedAppVersion();
    QCoro::Task<> setLastSavedAppVersion(QString version);
    QCoro::Task<QString> getTimezone();
    QCoro::Task<> setTimezone(QString id);
    QCoro::Task<qint64> getLastTimezoneCheck();
    QCoro::Task<> setLastTimezoneCheck(qint64 ms);
    /// More than one whole day (from two whole days on) since the last time-zone check.
    QCoro::Task<bool> isTimezoneMoreThan1Day();
    QCoro::Task<bool> getUseHumanDates();
    QCoro::Task<> setUseHumanDates(bool value);
    /// Fails with Range when the stored position is outside the kinds.
    QCoro::Task<stored::MapKind> getMapType();
    QCoro::Task<> setMapType(stored::MapKind kind);
    QCoro::Task<> setIsMapDialogShown();
    QCoro::Task<std::vector<boost::json::object>> getLocationFields();
    QCoro::Task<> setLocationFields(std::vector<boost::json::object> fields);
    QCoro::Task<boost::json::object> getJpdConfigs();
    QCoro::Task<> setJpdConfigs(boost::json::object configs);
    QCoro::Task<QMap<QString, QStringList>> getMessages();
    /// The name of an AI chat conversation in getMessages.
    static QString conversationKey(const QString &username, const QString &baseUrl, const QString &issueKey);
    QCoro::Task<> setMessages(QMap<QString, QStringList> messages);
    QCoro::Task<bool> getShowAppearance();
    QCoro::Task<> setShowAppearance();
    QCoro::Task<bool> getShowLumeqOnboardingTips();
    QCoro::Task<> setShowLumeqOnboardingTips();
    QCoro::Task<bool> getShowWorkLogOnboardingTips();
    QCoro::Task<> setShowWorkLogOnboardingTips();
    QCoro::Task<bool> getShowTempoListViewOnboardingTips();
    QCoro::Task<> setShowTempoListViewOnboardingTips();
    QCoro::Task<> setShowTokenLoginOnboardingTips();
    QCoro::Task<> setShowCredentialsOnboardingTips();
    /// Always false.
    QCoro::Task<bool> getShowIssueListOnboardingTips();

    /// Removes every per-account key of `account` (not only the active one's)
    /// and its AI chat conversations; `others` are the accounts that stay,
    /// whose keys are kept.
    QCoro::Task<> removeAccountKeys(User account, QList<User> others);

    // Keys of the active account.
    QCoro::Task<stored::IssueListViewEnum> getIssueListView();
    QCoro::Task<> setIssueListView(stored::IssueListViewEnum view);
    QCoro::Task<QStringList> getSelectedFields();
    QCoro::Task<> setSelectedFields(QStringList fieldIds);
    QCoro::Task<qint64> getLastTempoScreen();
    QCoro::Task<> setLastTempoScreen(qint64 index);
    QCoro::Task<QString> getNotificationCount();
    QCoro::Task<> setNotificationCount(QString count);
    QCoro::Task<QString> getRecentIssueType();
    QCoro::Task<> setRecentIssueType(QString value);
    QCoro::Task<QString> getRecentProject();
    QCoro::Task<> setRecentProject(QString value);
    QCoro::Task<bool> getRegistrationToPush();
    QCoro::Task<> setRegistrationToPush(bool value);
    /// The same for the given account, active or not.
    QCoro::Task<> setRegistrationToPushOf(User account, bool value);
    QCoro::Task<bool> getShakeToSendFeedback();
    QCoro::Task<> setShakeToSendFeedback(bool value);
    QCoro::Task<bool> getDashboardViewMode();
    QCoro::Task<> setDashboardViewMode(bool value);
    QCoro::Task<bool> getAccountForShowResolvedIsses();
    QCoro::Task<> setAccountForShowResolvedIssues(bool value);
    /// Writes all seventeen home-page keys.
    QCoro::Task<> setHomePageSelections(QString kind, HomePageSelectionValues values = {});
    /// The seventeen home-page entries, in their fixed order.
    QCoro::Task<boost::json::object> getHomePageSelection();

    // Keys of the active account scoped to a board or a project.
    QCoro::Task<stored::Sprint> getRecentSelectedSprint(QString boardId);
    QCoro::Task<> setRecentSelectedSprint(QString boardId, stored::Sprint sprint);
    QCoro::Task<QList<stored::BoardQuickFilter>> getActiveBoardsRecentSelectedFilters(QString boardId);
    QCoro::Task<> setActiveBoardsRecentSelectedFilter(QString boardId, QList<stored::BoardQuickFilter> filters);
    QCoro::Task<QList<stored::BoardQuickFilter>> getBacklogRecentSelectedFilters(QString boardId);
    QCoro::Task<> setBacklogRecentSelectedFilter(QString boardId, QList<stored::BoardQuickFilter> filters);
    QCoro::Task<QStringList> getCloudProjectFields(stored::Project project);
    QCoro::Task<> setCloudProjectFields(stored::Project project, QStringList fieldIds);
    QCoro::Task<std::optional<model::JiraProjectField>> getCloudIssueListGroupByField(stored::Project project);
    QCoro::Task<> saveCloudIssueListGroupByField(model::JiraProjectField field, stored::Project project);
    QCoro::Task<std::optional<model::FilterData>> getCloudIssueListFilterData(stored::Project project);
    QCoro::Task<> saveCloudIssueListFilterData(model::FilterData filterData, stored::Project project);
    QCoro::Task<std::optional<model::Queue>> getQueue(QString projectId);
    QCoro::Task<> setQueue(QString projectId, model::Queue queue);
    QCoro::Task<std::optional<QString>> getJpdSelectedView(qint64 projectId);
    QCoro::Task<> setJpdSelectedView(qint64 projectId, QString viewId);
    QCoro::Task<qint64> getProjectViewModeInitialBoard(stored::Project project);
    QCoro::Task<> setProjectViewModeInitialBoard(stored::Project project, stored::Board board);
    QCoro::Task<qint64> getProjectViewModeInitialTab(stored::Project project);
    QCoro::Task<> setProjectViewModeInitialTab(stored::Project project, qint64 tab);

private:
    /// More than (or at least) `units` whole spans since the time stored under `since`.
    bool olderThan(const Preference<qint64> &since, qint64 spanMs, bool strictlyMore, qint64 units) const;
    /// For the markers whose setters do not wait for the save and never report one.
    template<typename T>
    void handOver(const Preference<T> &preference, const T &value);
    /// The stored JSON read as a list of records, failing with PreferenceError.
    template<typename Record>
    QList<Record> recordList(const Preference<boost::json::value> &preference, const QString &item);
    template<typename Record>
    std::optional<Record> record(const Preference<boost::json::value> &preference, const QString &item);

    PreferenceStore m_store;
    const Clock &m_clock;
    PreferenceSources m_sources;
};
