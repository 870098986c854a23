#pragma once

#include "config_manager/config_model.h"
#include "local_data/records/local_user_state.h"
#include "local_data/preferences/preference_records.h"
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

/// What the preference store reads from the app: the active account (for the
/// per-account keys), the brand record (for defaults) and the database (for
/// the start-up state). The app installs them once at start.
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
/// store (KeyValueStore). Every operation answers asynchronously; an absent key
/// reads as its default; failures are PreferenceError or StoreError. Per-account
/// keys start with the active account's base URL and user name.
class SharedPreferenceWrapper
{
public:
    static void setSources(PreferenceSources sources);

    // Global keys.
    static QCoro::Task<LocalUserState> getUserState();
    static QCoro::Task<bool> setIsFirstTime();
    static QCoro::Task<bool> setIsLoggedIn(bool value);
    static QCoro::Task<std::optional<qint64>> getLastUserId();
    static QCoro::Task<bool> setLastUserId(qint64 id);
    static QCoro::Task<QString> getLocale();
    static QCoro::Task<> setLocale(QString code);
    static QCoro::Task<ThemeType> getThemeMode();
    static QCoro::Task<> setThemeMode(ThemeType mode);
    static QCoro::Task<QString> getRegistrationId();
    static QCoro::Task<> setRegistrationId(QString token);
    static QCoro::Task<qint64> getLastUpdateCheck();
    static QCoro::Task<> setLastUpdateCheck(qint64 ms);
    /// 24 whole hours or more since the last update check (by Clock).
    static QCoro::Task<bool> isCheckForUpdateMoreThan24Hours();
    static QCoro::Task<std::optional<QString>> getLastSavedAppVersion();
    static QCoro::Task<> setLastSavedAppVersion(QString version);
    static QCoro::Task<QString> getTimezone();
    static QCoro::Task<> setTimezone(QString id);
    static QCoro::Task<qint64> getLastTimezoneCheck();
    static QCoro::Task<> setLastTimezoneCheck(qint64 ms);
    /// More than one whole day (from two whole days on) since the last time-zone check.
    static QCoro::Task<bool> isTimezoneMoreThan1Day();
    static QCoro::Task<bool> getUseHumanDates();
    static QCoro::Task<> setUseHumanDates(bool value);
    /// Fails with Range when the stored position is outside the kinds.
    static QCoro::Task<stored::MapKind> getMapType();
    static QCoro::Task<> setMapType(stored::MapKind kind);
    static QCoro::Task<> setIsMapDialogShown();
    static QCoro::Task<std::vector<boost::json::object>> getLocationFields();
    static QCoro::Task<> setLocationFields(std::vector<boost::json::object> fields);
    static QCoro::Task<boost::json::object> getJpdConfigs();
    static QCoro::Task<> setJpdConfigs(boost::json::object configs);
    static QCoro::Task<QMap<QString, QStringList>> getMessages();
    static QCoro::Task<> setMessages(QMap<QString, QStringList> messages);
    static QCoro::Task<bool> getShowAppearance();
    static QCoro::Task<> setShowAppearance();
    static QCoro::Task<bool> getShowLumeqOnboardingTips();
    static QCoro::Task<> setShowLumeqOnboardingTips();
    static QCoro::Task<bool> getShowWorkLogOnboardingTips();
    static QCoro::Task<> setShowWorkLogOnboardingTips();
    static QCoro::Task<bool> getShowTempoListViewOnboardingTips();
    static QCoro::Task<> setShowTempoListViewOnboardingTips();
    static QCoro::Task<> setShowTokenLoginOnboardingTips();
    static QCoro::Task<> setShowCredentialsOnboardingTips();
    /// Always false.
    static QCoro::Task<bool> getShowIssueListOnboardingTips();

    // Keys of the active account.
    static QCoro::Task<stored::IssueListViewEnum> getIssueListView();
    static QCoro::Task<> setIssueListView(stored::IssueListViewEnum view);
    static QCoro::Task<qint64> getLastTempoScreen();
    static QCoro::Task<> setLastTempoScreen(qint64 index);
    static QCoro::Task<QString> getNotificationCount();
    static QCoro::Task<> setNotificationCount(QString count);
    static QCoro::Task<QString> getRecentIssueType();
    static QCoro::Task<> setRecentIssueType(QString value);
    static QCoro::Task<QString> getRecentProject();
    static QCoro::Task<> setRecentProject(QString value);
    static QCoro::Task<bool> getRegistrationToPush();
    static QCoro::Task<> setRegistrationToPush(bool value);
    static QCoro::Task<bool> getShakeToSendFeedback();
    static QCoro::Task<> setShakeToSendFeedback(bool value);
    static QCoro::Task<bool> getDashboardViewMode();
    static QCoro::Task<> setDashboardViewMode(bool value);
    static QCoro::Task<bool> getAccountForShowResolvedIsses();
    static QCoro::Task<> setAccountForShowResolvedIssues(bool value);
    /// Writes all seventeen home-page keys.
    static QCoro::Task<> setHomePageSelections(QString kind, HomePageSelectionValues values = {});
    /// The seventeen home-page entries, in their fixed order.
    static QCoro::Task<boost::json::object> getHomePageSelection();

    // Keys of the active account scoped to a board or a project.
    static QCoro::Task<stored::Sprint> getRecentSelectedSprint(QString boardId);
    static QCoro::Task<> setRecentSelectedSprint(QString boardId, stored::Sprint sprint);
    static QCoro::Task<QList<stored::BoardQuickFilter>> getActiveBoardsRecentSelectedFilters(QString boardId);
    static QCoro::Task<> setActiveBoardsRecentSelectedFilter(QString boardId, QList<stored::BoardQuickFilter> filters);
    static QCoro::Task<QList<stored::BoardQuickFilter>> getBacklogRecentSelectedFilters(QString boardId);
    static QCoro::Task<> setBacklogRecentSelectedFilter(QString boardId, QList<stored::BoardQuickFilter> filters);
    static QCoro::Task<QStringList> getCloudProjectFields(stored::Project project);
    static QCoro::Task<> setCloudProjectFields(stored::Project project, QStringList fieldIds);
    static QCoro::Task<std::optional<stored::JiraProjectField>> getCloudIssueListGroupByField(stored::Project project);
    static QCoro::Task<> saveCloudIssueListGroupByField(stored::JiraProjectField field, stored::Project project);
    static QCoro::Task<std::optional<stored::FilterData>> getCloudIssueListFilterData(stored::Project project);
    static QCoro::Task<> saveCloudIssueListFilterData(stored::FilterData filterData, stored::Project project);
    static QCoro::Task<std::optional<stored::Queue>> getQueue(QString projectId);
    static QCoro::Task<> setQueue(QString projectId, stored::Queue queue);
    static QCoro::Task<std::optional<QString>> getJpdSelectedView(qint64 projectId);
    static QCoro::Task<> setJpdSelectedView(qint64 projectId, QString viewId);
    static QCoro::Task<qint64> getProjectViewModeInitialBoard(stored::Project project);
    static QCoro::Task<> setProjectViewModeInitialBoard(stored::Project project, stored::Board board);
    static QCoro::Task<qint64> getProjectViewModeInitialTab(stored::Project project);
    static QCoro::Task<> setProjectViewModeInitialTab(stored::Project project, qint64 tab);
};
