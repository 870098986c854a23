#pragma once

#include "app/app_event.h"
#include "app/app_state.h"
#include "core/bloc/bloc.h"
#include "app/flavor_config.h"
#include "config_manager/config_model.h"
#include "local_data/records/local_user_state.h"
#include "local_data/records/user.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppDatabase;
class KeyValueStore;
class SecureStore;
class SharedPreferenceWrapper;
class ConfigManager;
class DateTimeManager;
class ThemeManager;
struct DirectoriesModel;
struct HomePageItem;
struct RecentlyViewed;
namespace model {
class JiraUser;
}

/// The app-wide state component: knows who is signed in. It reads the stored
/// login state and the active account, emits the state the root view turns
/// into the first screen, and stores a new login as the active account. Its
/// static side holds the process-wide services and the operations other
/// parts of the app call.
///
/// Handlers may overlap (an account switch during start); the state of the
/// latest ReadUser is the one that stays, a slower earlier one emits nothing.
class AppBloc : public Bloc<AppEvent, AppState>
{
public:
    explicit AppBloc(QObject *parent = nullptr);

    // Process-wide services, each created on first use.
    static ThemeManager &themeManager();
    static ConfigManager &configManager();
    static AppDatabase &appDatabase();
    /// Replaces the database (tests point it at a file of their own).
    static void setAppDatabase(std::unique_ptr<AppDatabase> database);
    /// The preference file and the keychain; the settings file and the
    /// platform keychain unless replaced.
    static std::shared_ptr<KeyValueStore> keyValueStore();
    static std::shared_ptr<SecureStore> secureStore();
    /// Replaces both stores (tests give stores of their own, null gives the
    /// platform's again); the preferences built over the old ones go with them.
    static void setLocalStores(std::shared_ptr<KeyValueStore> keyValues, std::shared_ptr<SecureStore> secrets);
    /// The settings over keyValueStore(), reading the active account, the
    /// brand record and appDatabase().
    static SharedPreferenceWrapper &preferences();
    static const DirectoriesModel &directoriesModel();
    static DateTimeManager &dateTimeManager();

    /// Lets the HTTP layer read the active account. Idempotent.
    static void installSources();

    /// Loads the stored client certificates and installs the one of the
    /// active account's site into the shared HTTP client.
    using CertificateLoader = std::function<QCoro::Task<>()>;
    /// Replaces the certificate step of ReadUser; by default it is the
    /// certificate manager's (from the service locator), failing with its error.
    static void setCertificateLoader(CertificateLoader loader);

    /// Chooses the brand for the flavour: theme and display mode, brand
    /// record; answers the saved language code.
    static QCoro::Task<QString> checkApp(FlavorConfig config);

    /// Reads the login state and the active account into the process-wide
    /// values; with `config`, runs checkApp again without waiting for it.
    static QCoro::Task<> readUserData(std::optional<FlavorConfig> config);
    /// Stores the login (replacing a row of the same site and user name),
    /// makes it the active account and answers the record built.
    static QCoro::Task<User> addUserToDatabase(AddUserToDatabase login);
    static QCoro::Task<> setActiveUser(User user, qint64 id);
    static QCoro::Task<> setActiveUserId(qint64 id);
    /// Makes the account current and rebuilds the shared HTTP client for it.
    static void setUser(User user);
    /// Starts replacing the account row, then setUser().
    static void updateUserInfo(User user);

    /// The stored authentication value of a login: the cookie text for
    /// Cookie, "Basic " and Base64 of "e-mail:token" (Token) or
    /// "name:password" (Basic), "Bearer " and the token (PAT), empty for NoAuth.
    static QString buildHeaderBasedOnEnum(AccountAuthenticationType type, const model::JiraUser &user,
                                          const QString &cookies = {}, const QString &password = {},
                                          const QString &token = {});

    /// Reads the saved language; answers (and keeps) whether it is Arabic.
    static QCoro::Task<bool> appIsRtl();

    /// Configures the date manager with the stored zone, or asks the server
    /// when the last check is two whole days old or more. Never fails.
    static QCoro::Task<> checkTimezone();
    /// Asks the server for the user's zone; only a 200 answer changes anything.
    static QCoro::Task<> checkTimezoneAndUpdateValue();
    /// Stores the current zone and the time of this check, without waiting.
    static void updateTimezone();

    static QCoro::Task<> setHomePageSelection(HomePageItem item);
    /// Starts storing the recently viewed item without waiting.
    static void addRecentItemToDatabase(RecentlyViewed item);

protected:
    QCoro::Task<> onEvent(AppEvent event) override;

private:
    QCoro::Task<> handleReadUser(ReadUser event);
    QCoro::Task<> handleAddUser(AddUserToDatabase event);

    quint64 m_latestRead = 0;
    quint64 m_emissions = 0;
};

/// The running brand's record; empty until the first checkApp().
std::optional<ConfigModel> &brandConfig();
/// The active account; none while nobody is signed in.
std::optional<User> &currentUser();
/// The id of the active account row; none before it is first read.
std::optional<qint64> &currentUserId();
/// The stored login state of the last read; none before it.
std::optional<LocalUserState> &currentUserState();
/// The saved language is Arabic: layouts run right to left.
bool &isAppRtl();
/// The time zone last fetched from the server.
std::optional<QString> &currentTimeZone();
