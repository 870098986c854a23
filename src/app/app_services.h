#pragma once

#include "app/app_session.h"
#include "app/device_flags.h"
#include "app/directories_manager/directories_model.h"
#include "app/flavor_config.h"
#include "config_manager/config_manager.h"
#include "core_widgets/fields/builders/field_context.h"
#include "network/extensions/assets/asset_endpoints.h"

#include <QList>
#include <QUrl>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class AnalyticsManager;
class ApiService;
class AppAccounts;
class AppDatabase;
class AppFieldAnalytics;
class AppFieldDates;
class AppFieldSession;
class AppFormHosts;
class AppTexts;
class AppTimezone;
class Brand;
class CertificatePrompt;
class Clock;
class DateActions;
class DateTimeManager;
class Dialogs;
class GetIt;
class KeyValueStore;
class MixPanelAnalyticsType;
class Navigator;
class ElementConnectApiCalls;
class IssueLinksApiCalls;
class SearchApiCalls;
class SecureStore;
class SharedPreferenceWrapper;
class ThemeManager;
class ToastBars;
class Toasts;

/// The vendor's Assets hosts: the deployment's settings (TRELLIQ_ASSETS_MEDIA_URL,
/// TRELLIQ_ASSETS_GATEWAY_URL), Atlassian's own by default.
AssetOrigins assetOriginsFromSettings();
/// The origins besides the account's own site that its credentials may reach: the vendor's API
/// gateway, the configured Assets gateway (token accounts attach files through it) and the brand's
/// cloud backend when it has one.
QList<QUrl> trustedPeersFromSettings(const QString &cloudBackendUrl);

/// The app's own services, built once by the start routine (and once per
/// test) and handed to whoever needs them: the session values, the brand and
/// theme choice, the database, the folders, the date manager, the texts and
/// the analytics back end, and what is on screen: the screen stack, the
/// toast and the dialog.
class AppServices
{
public:
    /// The preference file and the keychain; null members mean the
    /// platform's (the settings file and the system keychain).
    struct LocalStores
    {
        std::shared_ptr<KeyValueStore> keyValues;
        std::shared_ptr<SecureStore> secrets;
    };

    /// `databasePath` empty: the app's file in the platform's folder, opened
    /// at the first statement.
    /// `logFolder`: the request log's folder; without one no log file is written.
    AppServices(Clock &clock, ThemeManager &themeManager, QString databasePath = {}, LocalStores stores = {},
                std::function<QString()> logFolder = {});
    ~AppServices();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    AppSession session;

    Clock &clock() { return m_clock; }
    ThemeManager &themeManager() { return m_themeManager; }
    ConfigManager &configManager() { return m_configManager; }
    AppDatabase &appDatabase();
    const std::shared_ptr<KeyValueStore> &keyValueStore() const { return m_keyValues; }
    const std::shared_ptr<SecureStore> &secureStore() const { return m_secrets; }
    SharedPreferenceWrapper &preferences() { return *m_preferences; }
    const DirectoriesModel &directoriesModel() const { return m_directories; }
    DateTimeManager &dateTimeManager() { return *m_dateTimeManager; }
    DeviceFlags &deviceFlags() { return m_deviceFlags; }
    AppTexts &texts() { return *m_texts; }
    CertificatePrompt &certificatePrompt() { return *m_certificatePrompt; }
    AnalyticsManager &analytics() { return *m_analytics; }
    AppAccounts &accounts() { return *m_accounts; }
    AppTimezone &timezone() { return *m_timezone; }
    Navigator &navigator() { return *m_navigator; }
    Toasts &toasts() { return *m_toasts; }
    ToastBars &toastBars() { return *m_toastBars; }
    Dialogs &dialogs() { return *m_dialogs; }
    DateActions &dateActions() { return *m_dateActions; }
    ApiService &api() { return *m_api; }
    /// The forms attach their components here to receive their fields.
    AppFormHosts &formHosts() { return *m_formHosts; }
    /// What a form build talks to: the account, the dates, the analytics,
    /// the open forms and the add-on and link requests the fields start from.
    FieldContext fieldContext();
    /// The device location the forms' location fields use; set once location is registered.
    void setFieldLocation(std::shared_ptr<FieldLocation> location) { m_fieldLocation = std::move(location); }

    /// Chooses the brand for the flavour: theme and display mode, brand
    /// record; answers the saved language code.
    QCoro::Task<QString> checkApp(FlavorConfig config);

    /// Reads the saved language; answers (and keeps) whether it is Arabic.
    QCoro::Task<bool> appIsRtl();

    /// Hands the analytics manager its one back end, Mixpanel with the
    /// settings of the environment; returns at once.
    void configureAnalytics();

    /// Registers the services and the objects QML reads in `scope`; they
    /// keep `services` alive.
    static void registerIn(GetIt &scope, const std::shared_ptr<AppServices> &services);

private:

    Clock &m_clock;
    ThemeManager &m_themeManager;
    ConfigManager m_configManager;
    QString m_databasePath;
    std::shared_ptr<KeyValueStore> m_keyValues;
    std::shared_ptr<SecureStore> m_secrets;
    std::unique_ptr<SharedPreferenceWrapper> m_preferences;
    std::unique_ptr<AppDatabase> m_database;
    DirectoriesModel m_directories;
    std::unique_ptr<DateTimeManager> m_dateTimeManager;
    DeviceFlags m_deviceFlags;
    std::unique_ptr<AppTexts> m_texts;
    std::unique_ptr<Brand> m_brand;
    std::unique_ptr<AnalyticsManager> m_analytics;
    std::unique_ptr<MixPanelAnalyticsType> m_mixpanel;
    std::unique_ptr<AppAccounts> m_accounts;
    std::unique_ptr<ApiService> m_api;
    std::unique_ptr<AppTimezone> m_timezone;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<Toasts> m_toasts;
    std::unique_ptr<ToastBars> m_toastBars;
    std::unique_ptr<CertificatePrompt> m_certificatePrompt;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<DateActions> m_dateActions;
    std::unique_ptr<AppFieldSession> m_fieldSession;
    std::unique_ptr<AppFieldDates> m_fieldDates;
    std::unique_ptr<AppFieldAnalytics> m_fieldAnalytics;
    std::unique_ptr<AppFormHosts> m_formHosts;
    std::unique_ptr<SearchApiCalls> m_fieldSearches;
    std::unique_ptr<IssueLinksApiCalls> m_fieldIssueLinks;
    std::unique_ptr<ElementConnectApiCalls> m_fieldElementConnect;
    std::shared_ptr<FieldLocation> m_fieldLocation;
};
