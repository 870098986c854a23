#include "app/app_bloc.h"

#include "app/app_texts.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/directories_manager/directories_manager.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "config_manager/config_manager.h"
#include "local_data/sqlite/app_database.h"
#include "core/clock/clock.h"
#include "local_data/records/home_page_item.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/secure_store/keychain_secure_store.h"
#include "local_data/sqlite/database_error.h"
#include "local_data/records/recently_viewed.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/jira_user.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"
#include "network/certificates_manager/certificates_manager.h"
#include "network/common/auth_headers.h"
#include "network/extensions/rest_url.h"
#include "theme_manager/theme_manager.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

#include <exception>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcAppBloc, "trelliq.appbloc")

namespace {

ThemeType storedThemeMode()
{
    try {
        const auto mode = AppBloc::keyValueStore()->value(QStringLiteral("themeMode"));
        return mode && mode->toString() == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
    } catch (const StoreError &) {
        return ThemeType::LightMode;
    }
}

std::unique_ptr<AppDatabase> &databaseHolder()
{
    static std::unique_ptr<AppDatabase> database;
    return database;
}

// The local stores and the preferences over them, replaced together.
struct LocalStores
{
    std::shared_ptr<KeyValueStore> keyValues;
    std::shared_ptr<SecureStore> secrets;
    std::unique_ptr<SharedPreferenceWrapper> preferences;
};

LocalStores &localStores()
{
    static LocalStores stores;
    return stores;
}

AppBloc::CertificateLoader &certificateLoader()
{
    static AppBloc::CertificateLoader loader;
    return loader;
}

// The certificate manager's step: load the stored certificates and install
// the one linked to the active account's site.
QCoro::Task<> loadCertificatesOfTheManager()
{
    CertificatesManager *manager = getIt().isRegistered<CertificatesManager>() ? getIt().get<CertificatesManager>().get()
                                                                               : CertificatesManager::instance();
    if (!manager)
        co_return;
    co_await manager->init();
    if (const auto error = co_await manager->updateClientSecurityContext())
        throw std::runtime_error(error->toStdString());
}

// Every read of the active account and every switch takes the next number;
// a read applies its result only while no later one has started, so a slow
// earlier read never overwrites a newer account.
quint64 &accountGeneration()
{
    static quint64 generation = 0;
    return generation;
}

void showKeychainUnavailable()
{
    Toasts::instance().show(
        AppTexts::instance().text(QStringLiteral("keychainUnavailable"),
                                  QStringLiteral("The keychain could not be reached, so your sign-in could not be "
                                                 "read or stored. Unlock the keychain and try again.")),
        Toasts::Kind::Error);
}

AppStateKind stateFor(const std::optional<LocalUserState> &state)
{
    if (!state)
        return AppStateKind::LogOut;
    switch (*state) {
    case LocalUserState::IsFirstTime:
        return AppStateKind::FirstTime;
    case LocalUserState::IsLoggedIn:
        return AppStateKind::LoggedIn;
    case LocalUserState::MultiAccount:
        return AppStateKind::MultiAccount;
    case LocalUserState::IsLoggedOut:
        return AppStateKind::LogOut;
    }
    return AppStateKind::LogOut;
}

} // namespace

std::optional<ConfigModel> &brandConfig()
{
    static std::optional<ConfigModel> config;
    return config;
}

std::optional<User> &currentUser()
{
    static std::optional<User> user;
    return user;
}

std::optional<qint64> &currentUserId()
{
    static std::optional<qint64> id;
    return id;
}

std::optional<LocalUserState> &currentUserState()
{
    static std::optional<LocalUserState> state;
    return state;
}

bool &isAppRtl()
{
    static bool rtl = false;
    return rtl;
}

std::optional<QString> &currentTimeZone()
{
    static std::optional<QString> zone;
    return zone;
}

AppBloc::AppBloc(QObject *parent)
    : Bloc(AppState{}, parent)
{
    installSources();
}

ThemeManager &AppBloc::themeManager()
{
    return ThemeManager::instance();
}

ConfigManager &AppBloc::configManager()
{
    static ConfigManager manager;
    return manager;
}

AppDatabase &AppBloc::appDatabase()
{
    auto &database = databaseHolder();
    if (!database)
        database = std::make_unique<AppDatabase>(AppDatabase::openDatabase(secureStore()), Clock::instance());
    return *database;
}

std::shared_ptr<KeyValueStore> AppBloc::keyValueStore()
{
    auto &stores = localStores();
    if (!stores.keyValues)
        stores.keyValues = std::make_shared<SettingsKeyValueStore>();
    return stores.keyValues;
}

std::shared_ptr<SecureStore> AppBloc::secureStore()
{
    auto &stores = localStores();
    if (!stores.secrets)
        stores.secrets = std::make_shared<KeychainSecureStore>();
    return stores.secrets;
}

void AppBloc::setLocalStores(std::shared_ptr<KeyValueStore> keyValues, std::shared_ptr<SecureStore> secrets)
{
    localStores() = LocalStores{std::move(keyValues), std::move(secrets), nullptr};
}

SharedPreferenceWrapper &AppBloc::preferences()
{
    auto &stores = localStores();
    if (!stores.preferences)
        stores.preferences = std::make_unique<SharedPreferenceWrapper>(
            *keyValueStore(), Clock::instance(),
            PreferenceSources{[] { return currentUser(); }, [] { return brandConfig(); }, [] { return &appDatabase(); }});
    return *stores.preferences;
}

void AppBloc::setAppDatabase(std::unique_ptr<AppDatabase> database)
{
    databaseHolder() = std::move(database);
}

const DirectoriesModel &AppBloc::directoriesModel()
{
    return DirectoriesManager::directoriesModel();
}

DateTimeManager &AppBloc::dateTimeManager()
{
    return DateTimeManager::instance();
}

void AppBloc::installSources()
{
    ActiveAccount::setSource([]() -> std::optional<ApiAccount> {
        if (!currentUser())
            return std::nullopt;
        return ApiAccount::fromUser(*currentUser());
    });
}

void AppBloc::setCertificateLoader(CertificateLoader loader)
{
    certificateLoader() = std::move(loader);
}

QCoro::Task<QString> AppBloc::checkApp(FlavorConfig config)
{
    const FlavorType flavor = FlavorType::fromStringToEnum(config.flavor);
    themeManager().configure(flavor, storedThemeMode());
    configManager().setFlavor(flavor);
    brandConfig() = configManager().getConfig();

    // A failing language read is not caught: it fails the start.
    const auto locale = keyValueStore()->value(QStringLiteral("locale"));
    if (locale && !locale->toString().isEmpty())
        co_return locale->toString();
    co_return brandConfig() ? brandConfig()->defaultLanguage : QStringLiteral("en");
}

QCoro::Task<> AppBloc::onEvent(AppEvent event)
{
    if (auto *read = std::get_if<ReadUser>(&event))
        co_await handleReadUser(std::move(*read));
    else
        co_await handleAddUser(std::get<AddUserToDatabase>(std::move(event)));
}

QCoro::Task<> AppBloc::handleReadUser(ReadUser event)
{
    const quint64 request = ++m_latestRead;
    std::exception_ptr readFailure;
    try {
        co_await readUserData(std::move(event.config));
    } catch (...) {
        readFailure = std::current_exception();
    }
    try {
        if (certificateLoader())
            co_await certificateLoader()();
        else
            co_await loadCertificatesOfTheManager();
    } catch (const std::exception &error) {
        // The state still follows, so the app never stays on the splash.
        qCWarning(lcAppBloc) << "client certificates not installed:" << error.what();
        Toasts::instance().show(AppTexts::instance().text(QStringLiteral("certificateLoadFailed"),
                                                          QStringLiteral("The client certificate could not be loaded")),
                                Toasts::Kind::Error);
    }
    if (request == m_latestRead)
        emit(AppState{stateFor(currentUserState()), ++m_emissions});
    if (readFailure)
        std::rethrow_exception(readFailure);
}

QCoro::Task<> AppBloc::handleAddUser(AddUserToDatabase event)
{
    auto onUserAdded = std::move(event.onUserAdded);
    try {
        const User user = co_await addUserToDatabase(std::move(event));
        if (onUserAdded)
            onUserAdded(user);
    } catch (const std::exception &error) {
        qCWarning(lcAppBloc) << "the login was not stored:" << error.what();
        if (const auto *stored = dynamic_cast<const DatabaseError *>(&error);
            stored && stored->kind() == DatabaseError::Kind::Credentials)
            showKeychainUnavailable();
    }
    // Also after a failure: the root view shows what the stored flags say.
    add(ReadUser{});
}

QCoro::Task<> AppBloc::readUserData(std::optional<FlavorConfig> config)
{
    if (config) {
        // Not waited for: it repeats the choices made at start.
        [[maybe_unused]] auto again = checkApp(*config);
    }
    const quint64 generation = ++accountGeneration();
    LocalUserState state = co_await preferences().getUserState();
    std::optional<qint64> id;
    std::optional<User> user;
    if (state == LocalUserState::IsLoggedIn) {
        id = co_await preferences().getLastUserId();
        if (!id) {
            state = LocalUserState::IsLoggedOut;
        } else {
            try {
                user = co_await appDatabase().getUser(*id);
            } catch (const DatabaseError &error) {
                // The account is still there, only its secret cannot be read now:
                // it stays signed in, and the user learns why nothing works.
                if (error.kind() != DatabaseError::Kind::Credentials)
                    state = LocalUserState::IsLoggedOut;
                else
                    showKeychainUnavailable();
                qCWarning(lcAppBloc) << "the active account was not read:" << error.what();
            } catch (const std::exception &error) {
                qCDebug(lcAppBloc).noquote() << "error : " << error.what() << " ";
                state = LocalUserState::IsLoggedOut;
            }
        }
    }
    if (generation != accountGeneration())
        co_return;
    if (id)
        currentUserId() = id;
    if (user)
        currentUser() = std::move(user);
    currentUserState() = state;
}

QCoro::Task<User> AppBloc::addUserToDatabase(AddUserToDatabase login)
{
    User user;
    user.baseUrl = login.baseUrl;
    user.key = login.key;
    user.username = login.username;
    user.authentication = login.authentication;
    user.authenticationType = AccountAuthenticationTypeExtension::enumToString(login.authenticationType);
    user.emailAddress = login.emailAddress;
    user.accountId = login.accountId;
    user.displayName = login.displayName;
    user.timeZone = login.timeZone;
    user.avatarURL = login.avatarURL;
    user.isCloud = login.isCloud;
    user.cloudCustomDomainUrl = login.cloudCustomDomainUrl;
    user.timeDate = QDateTime::currentDateTime();
    user.signature = brandConfig() ? brandConfig()->commentSignature : QString();
    user.isLoggedIn = true;

    AppDatabase &database = appDatabase();
    if (co_await database.checkUser(login.baseUrl, login.username))
        co_await database.deleteUserWithUsername(login.baseUrl, login.username);
    const qint64 id = co_await database.insertUser(user);
    User stored = co_await database.getUser(id);
    currentUser() = stored;
    co_await setActiveUser(stored, id);
    co_await preferences().setLastUserId(id);
    co_await preferences().setIsFirstTime();
    co_await preferences().setIsLoggedIn(true);
    co_return user;
}

QCoro::Task<> AppBloc::setActiveUser(User user, qint64 id)
{
    setUser(user);
    co_await setActiveUserId(id);
    appDatabase().updateUserTimeDate(user);
    currentUser() = std::move(user);
}

QCoro::Task<> AppBloc::setActiveUserId(qint64 id)
{
    co_await preferences().setLastUserId(id);
    co_await preferences().setIsLoggedIn(true);
    currentUserId() = id;
}

void AppBloc::setUser(User user)
{
    ++accountGeneration();
    const QString baseUrl = user.baseUrl.value_or(QString());
    currentUser() = std::move(user);
    ApiService::resetSharedClient(baseUrl);
}

void AppBloc::updateUserInfo(User user)
{
    [[maybe_unused]] auto write = appDatabase().updateUser(user);
    setUser(std::move(user));
}

QString AppBloc::buildHeaderBasedOnEnum(AccountAuthenticationType type, const model::JiraUser &user,
                                        const QString &cookies, const QString &password, const QString &token)
{
    switch (type) {
    case AccountAuthenticationType::Cookie:
        return cookies;
    case AccountAuthenticationType::NoAuth:
        return QString();
    case AccountAuthenticationType::Token:
        return AuthHeaders::buildBasicWithEncodedString(user.emailAddress.value_or(QString()) + QLatin1Char(':') + token);
    case AccountAuthenticationType::Basic:
        return AuthHeaders::buildBasicWithEncodedString(user.name.value_or(QString()) + QLatin1Char(':') + password);
    case AccountAuthenticationType::PAT:
        return QStringLiteral("Bearer ") + token;
    }
    Q_UNREACHABLE();
}

QCoro::Task<bool> AppBloc::appIsRtl()
{
    isAppRtl() = AppLocalization::isRightToLeft(co_await preferences().getLocale());
    co_return isAppRtl();
}

QCoro::Task<> AppBloc::checkTimezone()
{
    if (!currentUser())
        co_return;
    try {
        if (co_await preferences().isTimezoneMoreThan1Day()) {
            co_await checkTimezoneAndUpdateValue();
        } else {
            const QString zone = co_await preferences().getTimezone();
            dateTimeManager().configure(zone, co_await preferences().getLocale());
        }
    } catch (const std::exception &error) {
        qCDebug(lcAppBloc) << "time zone not refreshed:" << error.what();
    }
}

QCoro::Task<> AppBloc::checkTimezoneAndUpdateValue()
{
    if (!currentUser())
        co_return;
    CallOptions<ApiResponse> options;
    options.className = QStringLiteral("AppBloc");
    // The failed answer goes to the caller too: only its status decides.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return failure.response.value_or(ApiResponse{}); };
    const auto answer = co_await ApiService::get<ApiResponse>(
        RestUrl(currentUser()->baseUrl.value_or(QString())).path(u"/rest/api/2/myself"),
        [](const ApiResponse &response) { return response; }, std::move(options));
    if (!answer || answer->statusCode != 200)
        co_return;
    const boost::json::value body = answer->bodyValue();
    const auto *zone = body.is_object() ? body.get_object().if_contains("timeZone") : nullptr;
    const QString zoneName = zone && zone->is_string() ? QString::fromStdString(std::string(zone->get_string())) : QString();
    dateTimeManager().configure(zoneName, co_await preferences().getLocale());
    currentTimeZone() = zoneName;
    updateTimezone();
}

void AppBloc::updateTimezone()
{
    [[maybe_unused]] auto zone = preferences().setTimezone(currentTimeZone().value_or(QString()));
    [[maybe_unused]] auto time = preferences().setLastTimezoneCheck(Clock::instance().nowMs());
}

QCoro::Task<> AppBloc::setHomePageSelection(HomePageItem item)
{
    co_await appDatabase().insertHomePageItem(std::move(item));
}

void AppBloc::addRecentItemToDatabase(RecentlyViewed item)
{
    [[maybe_unused]] auto write = appDatabase().insertRecentItems(std::move(item));
}
