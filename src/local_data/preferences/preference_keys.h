#pragma once

#include "local_data/preferences/preference.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QStringList>

/// Every key of the preference store, with its default and scope. Where a
/// default depends on the brand (the language, human dates) the descriptor's
/// is the one without a brand.
namespace preference_keys {

using S = PreferenceScope;

// Global keys.
inline const Preference<bool> isFirstTime{"isFirstTime", true};
inline const Preference<bool> isLoggedIn{"isLoggedIn", false};
inline const Preference<qint64> userAccountId{"userAccountId", 0};
inline const Preference<QString> locale{"locale", QStringLiteral("en")};
inline const Preference<QString> themeMode{"themeMode", {}};
inline const Preference<QString> registrationId{"registerationId", {}};
inline const Preference<qint64> lastUpdateCheck{"lastUpdateCheck", 0};
inline const Preference<QString> lastSavedAppVersion{"lastSavedAppVersion", {}};
inline const Preference<QString> timezone{"timezonetag", {}};
inline const Preference<qint64> timezoneLastCheck{"timezoneLastCheck", 0};
inline const Preference<bool> useHumanDates{"useHumanDates", true};
inline const Preference<qint64> selectedMapType{"selectedMapType", 1};
inline const Preference<bool> mapDialogShown{"mapDialogShown", true};
inline const Preference<boost::json::value> locationFields{"locationFields", boost::json::array()};
inline const Preference<boost::json::value> jpdConfigs{
    "jpdConfigs", boost::json::object{{"numberOfPinnedFields", 3}, {"showEmptyGroups", true}}};
inline const Preference<boost::json::value> userMessages{"userMessages", boost::json::object()};
inline const Preference<bool> showAppearance{"isShowAppearanceFirstTime", true};
inline const Preference<bool> showLumeqOnboardingTips{"showLumeqOnboardingTips", true};
inline const Preference<bool> showWorkLogOnboardingTips{"showWorkLogOnboardingTips", true};
inline const Preference<bool> showTempoListViewOnboardingTips{"showTempoListViewOnboardingTips", true};
inline const Preference<bool> showTokenLoginTips{"showTokenLoginTips", true};
inline const Preference<bool> showCredentialsTips{"showCredentialsTips", true};

// Keys of the active account.
inline const Preference<QString> issueListView{"issue_list_view", {}, S::Account};
/// The ids of the fields the issue cards show.
inline const Preference<QStringList> selectedFields{"selected_fields", {}, S::Account};
inline const Preference<qint64> lastTempoScreen{"lastTempoScreen", 0, S::Account};
inline const Preference<QString> notificationCount{"notificationCount", {}, S::Account};
/// The home shell's issue trackers that were running, as JSON text: they outlive the process.
inline const Preference<QString> runningTrackers{"runningTrackers", {}, S::Account};
inline const Preference<QString> lastSelectedIssueType{"lastSelectedIssueType", {}, S::Account};
inline const Preference<QString> lastSelectedProject{"lastSelectedProject", {}, S::Account};
inline const Preference<bool> registrationToPush{"registerationToPush", false, S::Account};
inline const Preference<bool> shakeToSendFeedback{"shakeToSendFeedback", true, S::Account};
inline const Preference<bool> dashboardViewMode{"dashboard_view_mode", false, S::Account};
inline const Preference<bool> showResolvedIssues{"showResolvedIssues", true, S::Account};
/// The advanced search's extra fields, as the JSON text of a list of ListSaveModel.
inline const Preference<QString> saveFieldModel{"saveFieldModel", {}, S::Account};

// Keys of the active account and one board or project.
inline const Preference<qint64> sprint{"sprint", -1, S::AccountItem};
inline const Preference<boost::json::value> activeFilters{"activeFilters", boost::json::array(), S::AccountItem};
inline const Preference<boost::json::value> backlogFilters{"backlogFilters", boost::json::array(), S::AccountItem};
inline const Preference<QStringList> cloudFields{
    "cloudFields",
    {QStringLiteral("issuekey"), QStringLiteral("issuetype"), QStringLiteral("duedate"), QStringLiteral("created"),
     QStringLiteral("updated"), QStringLiteral("reporter"), QStringLiteral("summary"), QStringLiteral("status"),
     QStringLiteral("labels"), QStringLiteral("assignee"), QStringLiteral("priority"), QStringLiteral("rank"),
     QStringLiteral("parent")},
    S::AccountItem};
inline const Preference<QString> groupByFieldId{"groupByFieldId", {}, S::AccountItem};
inline const Preference<boost::json::value> cloudFilterData{"cloud_filter_data", nullptr, S::AccountItem};
inline const Preference<boost::json::value> queue{"queue", nullptr, S::AccountItem};
inline const Preference<QString> jpdSelectedView{"jpdSelectedView", {}, S::AccountItem};
inline const Preference<qint64> projectInitialBoard{"projectInitialBoard", 0, S::AccountItem};
inline const Preference<qint64> projectInitialTab{"projectInitialTab", 0, S::AccountItem};

} // namespace preference_keys
