/*
 * Builds the app's long-lived services in one constructor and shares them through a container. The
 * members are made in the order the header declares them, and many take references to earlier
 * ones, so that order is part of the design. Values that change while the app runs, such as the
 * user and the brand, stay in `session` and are mostly read through lambdas at the time of use.
 * The database is the exception to the eager set-up: it opens on first use and is closed before
 * any other service goes. `registerIn` publishes the finished set and adds the attachment services
 * built on top of it.
 */
#include "app/app_services.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/mix_panel_analytics_type.h"
#include "app/app_accounts.h"
#include "app/app_field_analytics.h"
#include "app/app_field_dates.h"
#include "app/app_field_session.h"
#include "app/app_form_hosts.h"
#include "app/localization/app_texts.h"
#include "app/app_timezone.h"
#include "app/brand.h"
#include "app/certificate_prompt.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/directories_manager/directories_manager.h"
#include "app/localization/app_localization.h"
#include "config_manager/brand_settings.h"
#include "app_util/attachment_download.h"
#include "app_util/views/date_actions.h"
#include "core/clock/clock.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/secure_store/keychain_secure_store.h"
#include "local_data/sqlite/app_database.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "platform/desktop_file_opener.h"
#include "platform/desktop_runtime_permissions.h"
#include "platform/desktop_url_opener.h"
#include "platform/portal_file_picker.h"
#include "platform/qt_audio_recorder.h"
#include "theme_manager/theme_manager.h"

#include <QClipboard>
#include <QDir>
#include <QCameraDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QStandardPaths>

namespace {

// Only the exact stored text "dark" selects dark mode: "Dark", another word or no value at all
// gives light mode. A store error is caught and also gives light mode, so a failed theme read
// cannot stop the start, unlike the language read in `checkApp`.
ThemeType storedThemeMode(KeyValueStore &store)
{
    try {
        const auto mode = store.value(QStringLiteral("themeMode"));
        return mode && mode->toString() == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
    } catch (const StoreError &) {
        return ThemeType::LightMode;
    }
}

// The HTTP service of the scope: its active account, and the request log in
// the given folder (none: no log file) under the brand's name.
ApiServiceSettings scopeApiSettings(AppServices &services, std::function<QString()> logFolder)
{
    // This runs inside the AppServices constructor, while `m_api` is being initialised. Only the
    // clock and the key-value store may be touched directly, because both are set by then; members
    // declared after `m_api` do not exist yet. The session's values are left to lambdas that run
    // later.
    ApiServiceSettings settings;
    settings.clock = &services.clock();
    // The account is worked out anew at each call, so a sign-in or account switch needs no new
    // ApiService. With no current user the answer is `nullopt`.
    settings.account = [&services]() -> std::optional<ApiAccount> {
        const AppSession &session = services.session;
        if (!session.currentUser)
            return std::nullopt;
        ApiAccount account = ApiAccount::fromUser(*session.currentUser);
        // The generation comes from the session, not from the user record, so it has to be set
        // after `fromUser` has made the account.
        account.generation = session.accountGeneration;
        return account;
    };
    // An empty `std::function` tests false, which leaves the log settings at their defaults,
    // without a folder.
    if (logFolder) {
        settings.log.now = [&services] { return QDateTime::fromMSecsSinceEpoch(services.clock().nowMs()); };
        settings.log.documentsDirectory = std::move(logFolder);
        settings.log.appName = [&services] {
            return services.session.brandConfig ? services.session.brandConfig->appName : QString();
        };
        settings.log.store = services.keyValueStore();
    }
    return settings;
}

// The attachment side of the scope: the desktop's file dialog, the sheet's
// opener and the downloads, kept together so that none outlives the others.
struct AttachmentServices
{
    // `picker` and `fileOpener` are missing from this list because they are default-constructed.
    // Members are made in declaration order, not in the order written here, so both are ready
    // before the opener and the download that take them.
    explicit AttachmentServices(AppServices &app)
        : calls(app.api())
        , assets(app.api(), assetOriginsFromSettings())
        , sheetOpener(AttachmentSheetOpener::Services{
              calls, assets, picker, app.toasts(), app.dialogs(), app.navigator(), app.clock(),
              [] { return std::make_unique<QtAudioRecorder>(); },
              QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
              // The desktop has no per-app microphone page to open.
              [] {},
              [] { return !QMediaDevices::videoInputs().isEmpty(); }})
        , download(app.api(), app.dialogs(), fileOpener,
                   QDir(MobileDirectoriesType::documentsPath()).filePath(QStringLiteral("downloads")))
    {
        // `mkpath` creates missing parent folders too and succeeds if the folder is already there,
        // so running it at each start does no harm.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    }

    // The order of these members matters: `sheetOpener` is built from `calls`, `assets` and
    // `picker`, and `download` from `fileOpener`. Destruction runs in reverse, so the two users go
    // before what they use.
    AttachmentsApiCalls calls;
    AssetApiCalls assets;
    PortalFilePicker picker;
    DesktopFileOpener fileOpener;
    AttachmentSheetOpener sheetOpener;
    AttachmentDownload download;
};

} // namespace

// The clock and the theme manager are borrowed and must outlive this object. A null store in
// `stores` is replaced by the platform's own. The preference sources are lambdas for a reason:
// `m_database` is declared after `m_preferences`, so it cannot be touched while the preferences
// are being built, and the lookup also keeps the database closed until it is needed. AppAccounts,
// AppTimezone and the API settings receive `*this` half built, so at this stage they may use only
// members declared before them.
AppServices::AppServices(Clock &clock, ThemeManager &themeManager, QString databasePath, LocalStores stores,
                         std::function<QString()> logFolder)
    : m_clock(clock)
    , m_themeManager(themeManager)
    , m_databasePath(std::move(databasePath))
    , m_keyValues(stores.keyValues ? std::move(stores.keyValues) : std::make_shared<SettingsKeyValueStore>())
    , m_secrets(stores.secrets ? std::move(stores.secrets) : std::make_shared<KeychainSecureStore>())
    , m_preferences(std::make_unique<SharedPreferenceWrapper>(*m_keyValues, clock,
                                                              PreferenceSources{
                                                                  [this] { return session.currentUser; },
                                                                  [this] { return session.brandConfig; },
                                                                  [this] { return &appDatabase(); },
                                                              }))
    , m_directories(DirectoriesManager().getConfig())
    , m_dateTimeManager(std::make_unique<DateTimeManager>())
    , m_texts(std::make_unique<AppTexts>(nullptr))
    , m_brand(std::make_unique<Brand>(session))
    , m_analytics(std::make_unique<AnalyticsManager>())
    , m_accounts(std::make_unique<AppAccounts>(*this))
    , m_api(std::make_unique<ApiService>(scopeApiSettings(*this, std::move(logFolder))))
    , m_timezone(std::make_unique<AppTimezone>(*this))
    , m_navigator(std::make_unique<Navigator>(nullptr))
    , m_toasts(std::make_unique<Toasts>(clock, nullptr))
    , m_toastBars(std::make_unique<ToastBars>(nullptr))
    , m_certificatePrompt(std::make_unique<CertificatePrompt>(*m_toastBars))
    , m_dialogs(std::make_unique<Dialogs>(
          [this](const QString &key, const QString &fallback) { return m_texts->text(key, fallback); }, nullptr))
    , m_dateActions(std::make_unique<DateActions>(
          *m_navigator, *m_toasts, *QGuiApplication::clipboard(),
          [this](const QString &key, const QString &fallback) { return m_texts->text(key, fallback); }))
    , m_fieldSession(std::make_unique<AppFieldSession>(session, *m_texts))
    , m_fieldDates(std::make_unique<AppFieldDates>(session, *m_dateTimeManager, *m_texts))
    , m_fieldAnalytics(std::make_unique<AppFieldAnalytics>(*m_analytics))
    , m_formHosts(std::make_unique<AppFormHosts>())
    , m_fieldSearches(std::make_unique<SearchApiCalls>(*m_api))
    , m_fieldIssueLinks(std::make_unique<IssueLinksApiCalls>(*m_api))
    , m_fieldElementConnect(std::make_unique<ElementConnectApiCalls>(*m_api))
{
    // Dates read "now" from the same clock as everything else.
    m_dateTimeManager->setClock([&clock] { return QDateTime::fromMSecsSinceEpoch(clock.nowMs()); });
}

// Left to itself, `m_database` would go after the accounts and the API service, since members are
// destroyed in reverse order and those are declared later. Closing it here reverses that. If the
// database was never asked for, there is nothing to close.
AppServices::~AppServices()
{
    // First, while every service the last answers reach is still here.
    if (m_database)
        m_database->close();
}

// Each call makes a new context that refers to this object's members, so a context must not be
// used after AppServices is gone.
FieldContext AppServices::fieldContext()
{
    FieldContext context{*m_fieldSession, *m_fieldDates, *m_fieldAnalytics, *m_formHosts, *m_fieldSearches, *m_fieldIssueLinks, *m_fieldElementConnect, m_clock};
    // The pointer passes no ownership, and it is null until `setFieldLocation` has been called.
    context.location = m_fieldLocation.get();
    return context;
}

AppDatabase &AppServices::appDatabase()
{
    // The first call opens the database and later calls return the same one. An empty path picks
    // the overload that finds the location itself; a given path, as in a test, is used as it is.
    // Both get the secret store.
    if (!m_database)
        m_database = std::make_unique<AppDatabase>(m_databasePath.isEmpty()
                                                       ? AppDatabase::openDatabase(m_secrets)
                                                       : AppDatabase::openDatabase(m_databasePath, m_secrets),
                                                   m_clock);
    return *m_database;
}

QCoro::Task<QString> AppServices::checkApp(FlavorConfig config)
{
    // The order counts: the flavour has to be set on the config manager before `getConfig` is
    // asked for the brand record. Once that record is in the session, the lambdas handed out by
    // the constructor start to see it.
    const FlavorType flavor = FlavorType::fromStringToEnum(config.flavor);
    m_themeManager.configure(flavor, storedThemeMode(*m_keyValues));
    m_configManager.setFlavor(flavor);
    session.brandConfig = m_configManager.getConfig();

    // A failing language read is not caught: it fails the start.
    const auto locale = m_keyValues->value(QStringLiteral("locale"));
    // A saved language wins, then the brand's default, then "en". A saved "ar" gives "ar"; an
    // empty saved value with a brand default of "de" gives "de"; the same with no brand record
    // gives "en".
    if (locale && !locale->toString().isEmpty())
        co_return locale->toString();
    co_return session.brandConfig ? session.brandConfig->defaultLanguage : QStringLiteral("en");
}

QCoro::Task<bool> AppServices::appIsRtl()
{
    // The result goes into the session as well as to the caller, so later readers need not wait
    // for the preferences again. This object has to stay alive while the read is pending.
    session.isAppRtl = AppLocalization::isRightToLeft(co_await m_preferences->getLocale());
    co_return session.isAppRtl;
}

void AppServices::configureAnalytics()
{
    // The back end is made once; a second call reuses it and only configures the manager again.
    if (!m_mixpanel) {
        MixpanelSettings settings = MixpanelSettings::fromEnvironment();
        settings.nowMs = [this] { return m_clock.nowMs(); };
        // The brand key is looked up on request and is `nullopt` while there is no brand record,
        // so this set-up does not have to wait for `checkApp`.
        m_mixpanel = std::make_unique<MixPanelAnalyticsType>(std::move(settings), [this]() -> std::optional<QString> {
            if (!session.brandConfig)
                return std::nullopt;
            return session.brandConfig->brandKey;
        });
    }
    // The manager gets a plain pointer; `m_mixpanel` remains the owner.
    m_analytics->configure({m_mixpanel.get()});
}

// This is static because it needs the shared pointer itself: an aliasing pointer points at one
// member but shares the count of the whole set. Resolving only the Navigator, for example, still
// keeps the database and the API service in existence.
void AppServices::registerIn(GetIt &scope, const std::shared_ptr<AppServices> &services)
{
    // Aliasing pointers: each keeps the whole set alive.
    scope.registerSingleton<AppServices>(services);
    scope.registerSingleton<ApiService>(std::shared_ptr<ApiService>(services, &services->api()));
    scope.registerSingleton<AppTexts>(std::shared_ptr<AppTexts>(services, services->m_texts.get()));
    scope.registerSingleton<Brand>(std::shared_ptr<Brand>(services, services->m_brand.get()));
    scope.registerSingleton<Navigator>(std::shared_ptr<Navigator>(services, services->m_navigator.get()));
    scope.registerSingleton<Toasts>(std::shared_ptr<Toasts>(services, services->m_toasts.get()));
    scope.registerSingleton<ToastBars>(std::shared_ptr<ToastBars>(services, services->m_toastBars.get()));
    scope.registerSingleton<Dialogs>(std::shared_ptr<Dialogs>(services, services->m_dialogs.get()));
    scope.registerSingleton<DateActions>(std::shared_ptr<DateActions>(services, services->m_dateActions.get()));
    scope.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
        services->clock(), services->themeManager(), services->keyValueStore(),
        std::make_shared<ImageLoader>(services->api())));
    // The attachment services are a second group with a count of their own. The local pointer ends
    // with this function; afterwards the four registrations below keep the group, and any one of
    // them is enough to hold all its members. The group refers to `services` without owning it.
    const auto attachments = std::make_shared<AttachmentServices>(*services);
    scope.registerSingleton<FileOpener>(std::shared_ptr<FileOpener>(attachments, &attachments->fileOpener));
    scope.registerSingleton<FilePicker>(std::shared_ptr<FilePicker>(attachments, &attachments->picker));
    scope.registerSingleton<AttachmentSheetOpener>(std::shared_ptr<AttachmentSheetOpener>(attachments, &attachments->sheetOpener));
    scope.registerSingleton<AttachmentDownload>(std::shared_ptr<AttachmentDownload>(attachments, &attachments->download));
    scope.registerSingleton<RuntimePermissions>(
        std::make_shared<DesktopRuntimePermissions>(MobileDirectoriesType::documentsPath()));
    scope.registerSingleton<UrlOpener>(std::make_shared<DesktopUrlOpener>());
}

QList<QUrl> trustedPeersFromSettings(const QString &cloudBackendUrl)
{
    QList<QUrl> peers{QUrl(QStringLiteral("https://api.atlassian.com"))};
    // Only the origin counts for a peer: a gateway set with a path and a query is cut down to its
    // scheme, host and port before it is compared or stored.
    const QUrl assetsGateway =
        QUrl(assetOriginsFromSettings().publicGateway).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // An empty setting gives an invalid URL, which is left out. The `contains` test stops a
    // gateway on the same origin as the first entry from being listed twice.
    if (assetsGateway.isValid() && !peers.contains(assetsGateway))
        peers << assetsGateway;
    if (!cloudBackendUrl.isEmpty())
        peers << QUrl(cloudBackendUrl);
    return peers;
}

AssetOrigins assetOriginsFromSettings()
{
    const AssetOrigins defaults;
    // Each setting falls back to the default held by a fresh AssetOrigins. The values go in by
    // position, media first and gateway second. The `toUtf8` temporaries last until the return
    // statement has built its result, so the raw pointers are valid during the calls.
    return {BrandSettings::value("ASSETS_MEDIA_URL", defaults.media.toUtf8().constData()),
            BrandSettings::value("ASSETS_GATEWAY_URL", defaults.publicGateway.toUtf8().constData())};
}
